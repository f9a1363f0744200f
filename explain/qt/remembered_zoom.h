// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace explain::qt {

class ExplanationWindow;

// Opens the window at the zoom the user chose last and keeps each new choice, in
// the user's settings of the program (on Linux $XDG_CONFIG_HOME/Kelvasto/kelvasto.conf).
// Only the windows opened for a user call this; the main window reads and writes
// no settings.
void remember_zoom(ExplanationWindow& window);

}  // namespace explain::qt
