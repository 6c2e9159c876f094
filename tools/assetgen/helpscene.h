// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assetwriter.h"

// The help window: the parchment with the controls explained, and the back
// plate at rest and pushed.
void writeHelpWindow(const AssetWriter &writer, int scale);
