// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <memory>

namespace forms {

// The settings that 解説 and the windows beside it remember for the user. The main
// window's mode never opens them. A file far larger than any Kelvasto writes is
// moved aside to NAME.too-large with one line on stderr, and the run starts from
// the defaults; one that cannot be moved is left alone and not read, and the run's
// settings are then not kept.
std::unique_ptr<QSettings> user_settings();

}  // namespace forms
