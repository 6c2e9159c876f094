# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real-window storm: a few thousand real X events over the program under
# openbox, checked after every burst; about a minute alone on a two-core
# machine, more beside other tests. It runs on the normal build and again on
# the sanitizer build. ctest replays one storm, so that a run tells the same
# story each time; a storm run by hand takes a fresh seed
# (tests/desktop/realstorm.sh build/default/orbelo) and prints it on failure.
add_test(NAME desktop_realstorm COMMAND ${CMAKE_CURRENT_LIST_DIR}/realstorm.sh $<TARGET_FILE:orbelo>)
set_tests_properties(desktop_realstorm PROPERTIES
    TIMEOUT 900 ENVIRONMENT "ORBELO_WM=openbox;ORBELO_STORM_SEED=1972100275"
    LABELS "desktop;wm-openbox;sanitize")
