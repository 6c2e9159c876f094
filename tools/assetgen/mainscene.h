// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assetwriter.h"

// The main window: background, ball, flash and the coins at rest and pushed.
void writeMainWindow(const AssetWriter &writer, int scale);
