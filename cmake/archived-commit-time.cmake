# SPDX-FileCopyrightText: 2026 Orbelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# git archive writes the commit's time in here (export-subst, .gitattributes),
# so that a source archive without .git still builds with its commit's dates.
# In a clone the placeholder stays as it is.
set(ORBELO_ARCHIVED_COMMIT_TIME "$Format:%ct$")
