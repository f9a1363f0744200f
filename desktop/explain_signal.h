// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace explain::qt {
class ExplanationWindow;
}

namespace desktop {

// 解説's 「信号…」 button opens the window 信号 beside it, at its own remembered zoom;
// each press opens one more, closed on its own.
void connect_signal_request(explain::qt::ExplanationWindow& window);

}  // namespace desktop
