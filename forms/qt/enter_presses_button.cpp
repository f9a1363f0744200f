// SPDX-License-Identifier: GPL-3.0-or-later
#include "enter_presses_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace forms {

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier; with any other modifier Enter means something else.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || !button->isEnabled()) return false;
    // A held key repeats; one press of Enter is one press of the button.
    if (!key->isAutoRepeat()) button->click();
    return true;
}

}  // namespace forms
