# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes SHA256SUMS in a release's folder, CPACK_PACKAGE_DIRECTORY, in
# sha256sum's format (so that "sha256sum -c SHA256SUMS" checks them there),
# by name, with the names alone. Run by CPack once it made the Debian
# package (CPACK_POST_BUILD_SCRIPTS), when CPACK_PACKAGE_FILES still lists
# the files in its own working folder, and with -P for the Windows release.

# A release's files lie in one folder, so in the order of their paths they
# are in the order of their names.
set(files ${CPACK_PACKAGE_FILES})
list(SORT files)
set(sums "")
foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    file(SHA256 ${file} hash)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
