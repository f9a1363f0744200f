// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace oversampling {

class SignalWindow;

// Opens 信号 at the zoom the user chose last in it and keeps each new choice, in the
// user's settings of the program, apart from 解説's own zoom: the projector's plots
// and 解説's text are zoomed for different reasons.
void remember_zoom(SignalWindow& window);

}  // namespace oversampling
