#pragma once

#include "assetwriter.h"

// The main window: background, ball, flash and the coins at rest and pushed.
void writeMainWindow(const AssetWriter& writer, int scale);
