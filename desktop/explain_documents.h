// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace explain::qt {
class ExplanationWindow;
}

namespace desktop {

// The explanation window's 「配布資料を保存…」 and 「ワークシートを保存…」 save the
// document of its current text and settings, asking where in a file dialog.
void connect_document_requests(explain::qt::ExplanationWindow& window);

}  // namespace desktop
