// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_zoom.h"

#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QWidget>

namespace forms {

// Ties a window's zoom keys to its spin box and fits its opening size to the screen. The shortcuts
// only set the box's value, so whatever follows the box sees keys and typing alike, and the box
// clamps a step past either end.
void bind_zoom_keys(QWidget& window, QSpinBox& zoom) {
    const auto bind = [&window](const QKeySequence& key, auto act) {
        // The window is the shortcut's parent and deletes it.
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window, act);
    };
    // The actions keep this bare pointer, so the box must live as long as the shortcuts can fire.
    QSpinBox* box = &zoom;
    bind(QKeySequence::ZoomIn, [box] { box->setValue(box->value() + kZoomStep); });
    bind(QKeySequence::ZoomOut, [box] { box->setValue(box->value() - kZoomStep); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_0), [box] { box->setValue(kLeastZoom); });
}

void open_within_screen(QWidget& window, QSize preferred, QSize frame_room) {
    // With 1366 x 728 free and 16 x 40 for the frame, a preferred 1400 x 600 opens at 1350 x 600.
    const QSize room = window.screen()->availableGeometry().size() - frame_room;
    window.resize(preferred.boundedTo(room));
}

}  // namespace forms
