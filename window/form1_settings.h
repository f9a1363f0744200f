// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/form_settings.h"

namespace window {

// The layout of the main window: caption, placement, font and its five controls.
const forms::FormSettings& form1_settings();

}  // namespace window
