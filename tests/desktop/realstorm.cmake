# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real-window storm: thousands of real X events over the program, checked
# after every burst. ctest replays one storm per desktop, so that a run tells
# the same story each time; a storm run by hand takes a fresh seed
# (ORBELO_WM=kwin tests/desktop/realstorm.sh build/default/orbelo) and prints
# it on failure.
#
# Under openbox calmed, where every event reaches the program as sent, the
# storm checks that nothing changed without a cause: about a minute alone on
# a two-core machine, more beside other tests. It runs on the normal build
# and again on the sanitizer build.
# The storm asks the compositing helper whether a compositing manager draws
# the screen.
sanitized_test(NAME desktop_realstorm COMMAND ${CMAKE_CURRENT_LIST_DIR}/realstorm.sh $<TARGET_FILE:orbelo>
    NEEDS orbelo compositing
    PROPERTIES TIMEOUT 900 ENVIRONMENT "ORBELO_WM=openbox;ORBELO_STORM_FOCUS=calm;ORBELO_STORM_SEED=1972100275"
    LABELS "desktop;wm-openbox" SKIP_RETURN_CODE 77)

# Under every desktop with its own focus rules, what a player relies on
# whatever events the desktop lets through: a shorter storm each.
set(storm_seeds 1203379337 2011469710 917542165 1628705399 584233561 1365049210 301297723 1890415667)
foreach(wm seed IN ZIP_LISTS window_managers storm_seeds)
    add_test(NAME desktop_${wm}_realstorm COMMAND ${CMAKE_CURRENT_LIST_DIR}/realstorm.sh $<TARGET_FILE:orbelo>)
    set_tests_properties(desktop_${wm}_realstorm PROPERTIES
        TIMEOUT 600 ENVIRONMENT "ORBELO_WM=${wm};ORBELO_STORM_SEED=${seed};ORBELO_REALSTORM_EVENTS=600"
        LABELS "desktop;wm-${wm}" SKIP_RETURN_CODE 77)
endforeach()
