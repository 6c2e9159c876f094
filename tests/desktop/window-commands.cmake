# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window-command scripts that are given a way of doing their step run
# once for each way, each run a test of its own, so that a way a desktop
# cannot offer is a test skipped, not a test passed without it: how the
# player leaves the help window, how the desktop closes the main window, and
# when a release lost to a hidden window comes. Used here and by the wine
# tests (tests/windows).
set(help_ways volver key panel)
set(close_ways key panel)
set(lost-release_ways back away)

# window_command_runs(TEST NAMES WAYS): sets NAMES to the names of TEST's
# runs (TEST_WAY, or TEST alone for a script given no way) and WAYS to the
# way each is given.
function(window_command_runs test names ways)
    if(DEFINED ${test}_ways)
        list(TRANSFORM ${test}_ways PREPEND ${test}_ OUTPUT_VARIABLE runs)
        set(${names} ${runs} PARENT_SCOPE)
        set(${ways} ${${test}_ways} PARENT_SCOPE)
    else()
        set(${names} ${test} PARENT_SCOPE)
        set(${ways} "" PARENT_SCOPE)
    endif()
endfunction()
