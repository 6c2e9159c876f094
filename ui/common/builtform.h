// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "skinnedwindow.h"

// A window's Designer form, built on the window as a member: declared first,
// it is set up before any member that works on its controls.
template<typename Form>
struct BuiltForm : Form
{
    explicit BuiltForm(SkinnedWindow *window) { this->setupUi(window); }
};
