# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DPROGRAM=... -DLINE=... -P expect-stderr.cmake
# Passes when PROGRAM ends with status 0 and its stderr holds LINE. ctest's
# own pass expression would ignore the status, and so a crash after the line.
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status ERROR_VARIABLE errors)
message("${errors}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${PROGRAM} ended with status ${status}")
endif()
string(FIND "${errors}" "${LINE}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} did not write: ${LINE}")
endif()
