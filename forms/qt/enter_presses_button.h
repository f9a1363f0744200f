// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace forms {

// Return or keypad Enter on a focused push button presses it, as Space does:
// users of Japanese desktops expect Enter to act on the button they are on.
// Installed on each push button of a form; other keys pass through untouched.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace forms
