# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The posix flavour
# of the compilers: its libstdc++ has std::thread and std::mutex, which the
# win32 flavour of GCC 12 lacks.
# Used both for Qt itself (scripts/build-windows-qt) and for Orbelo (preset
# "windows"), which finds that Qt under ORBELO_QT_WINDOWS: by default where
# the script leaves it.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

# Libraries, headers and packages only from the Windows side, so that the
# host's own Qt is never picked up by mistake; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
if(NOT DEFINED ORBELO_QT_WINDOWS)
    if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(ORBELO_QT_WINDOWS $ENV{XDG_CACHE_HOME}/orbelo/qt-windows)
    else()
        set(ORBELO_QT_WINDOWS $ENV{HOME}/.cache/orbelo/qt-windows)
    endif()
endif()
if(ORBELO_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${ORBELO_QT_WINDOWS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# try_compile projects run this file again and need the same Qt.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORBELO_QT_WINDOWS)
