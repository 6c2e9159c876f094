# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The same commit builds the same bytes, wherever it is checked out and
# whenever it is built: each date a tool stamps on what it makes is the
# commit's (ORBELO_SOURCE_DATE_EPOCH, handed by the build to each tool that
# stamps one), and no path of the checkout or of the build tree is written
# into a program.

# SOURCE_DATE_EPOCH given by whoever builds (Debian's package builds set it
# from the changelog), else the commit's time: from git in a clone, from what
# git archive wrote into the source archive otherwise.
include(${CMAKE_CURRENT_LIST_DIR}/archived-commit-time.cmake)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ORBELO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
elseif(ORBELO_ARCHIVED_COMMIT_TIME MATCHES "^[0-9]+$")
    set(ORBELO_SOURCE_DATE_EPOCH ${ORBELO_ARCHIVED_COMMIT_TIME})
    set(ORBELO_SOURCE_REVISION ${CMAKE_CURRENT_LIST_DIR}/archived-commit-time.cmake)
else()
    find_package(Git QUIET)
    if(Git_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE ORBELO_SOURCE_DATE_EPOCH
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        # Each commit, checkout or reset moves HEAD and writes its log: the
        # tree then takes the new commit's time.
        # What is made from the commit itself (its source archive) is made
        # again then too: ORBELO_SOURCE_REVISION is what changes with it.
        if(EXISTS ${git_dir}/logs/HEAD)
            set(ORBELO_SOURCE_REVISION ${git_dir}/logs/HEAD)
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORBELO_SOURCE_REVISION})
        endif()
    endif()
endif()
# A player's copy may be a clone on a machine without git (./run asks only
# for what builds and starts the program): it builds all the same, dated
# by its checkout, which only a release needs to be otherwise. The release
# scripts install git.
if(NOT ORBELO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt ORBELO_SOURCE_DATE_EPOCH "%s" UTC)
    message(STATUS "The sources' date (SOURCE_DATE_EPOCH): ${ORBELO_SOURCE_DATE_EPOCH}, the checkout's: "
                   "no git here, nor a SOURCE_DATE_EPOCH, to tell the commit's")
else()
    message(STATUS "The sources' date (SOURCE_DATE_EPOCH): ${ORBELO_SOURCE_DATE_EPOCH}")
endif()

# The checkout's place in the debugging information, __FILE__ and the
# compilers' own records is "." and the build tree's is its place in the
# checkout ("build/PRESET"): gdb started in the checkout's top folder finds
# every source, as it finds them through $cwd in its source path.
file(RELATIVE_PATH build_from_source ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
# GCC takes the last matching map first: the build tree, inside the
# checkout, is mapped before the checkout itself is.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=${build_from_source})
# A date written in by the preprocessor is the build's, not the commit's.
add_compile_options(-Wdate-time)
if(WIN32)
    # The linker stamps the time it ran into the PE header otherwise.
    add_link_options(-Wl,--no-insert-timestamp)
endif()
