// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <memory>

namespace forms {

// The settings that 解説 and the windows beside it remember for the user. The main
// window's mode never opens them.
std::unique_ptr<QSettings> user_settings();

}  // namespace forms
