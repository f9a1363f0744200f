// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_zoom.h"

#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QWidget>

#include "user_settings.h"

namespace forms {

// Builds a zoom percentage box and ties it to saved settings, shortcuts and the window font. The
// box holds the current zoom: restoring and the keys both go through setValue, so its range bounds
// them, and valueChanged saves the result. The range is set before any value.
QSpinBox* zoom_box(QWidget* parent, const QString& name) {
    auto* box = new QSpinBox(parent);
    box->setRange(kLeastZoom, kMostZoom);
    box->setValue(kLeastZoom);
    box->setAccessibleName(name);
    box->setSingleStep(kZoomStep);
    box->setSuffix(QStringLiteral(" %"));
    return box;
}

QFont apply_zoom(QWidget& window, const QFont& unzoomed, int percent) {
    QFont zoomed = unzoomed;
    // Scaling starts from the unzoomed font, so repeated calls don't compound: 10 pt at 150 gives
    // 15 pt. That font needs a point size, not a pixel size.
    zoomed.setPointSizeF(unzoomed.pointSizeF() * percent / 100.0);
    window.setFont(zoomed);
    return zoomed;
}

void remember_zoom(QSpinBox& zoom, const char* key) {
    // Restored before connecting, so loading writes nothing back; unreadable text becomes 0, which
    // the box raises to kLeastZoom.
    zoom.setValue(user_settings()->value(QLatin1String(key), kLeastZoom).toInt());
    QObject::connect(&zoom, &QSpinBox::valueChanged, &zoom,
                     [key](int percent) { user_settings()->setValue(QLatin1String(key), percent); });
}

void bind_zoom_keys(QWidget& window, QSpinBox& zoom) {
    const auto bind = [&window](const QKeySequence& key, auto act) {
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window, act);
    };
    QSpinBox* box = &zoom;
    bind(QKeySequence::ZoomIn, [box] { box->setValue(box->value() + kZoomStep); });
    bind(QKeySequence::ZoomOut, [box] { box->setValue(box->value() - kZoomStep); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_0), [box] { box->setValue(kLeastZoom); });
}

void open_within_screen(QWidget& window, QSize preferred, QSize frame_room) {
    const QSize room = window.screen()->availableGeometry().size() - frame_room;
    window.resize(preferred.boundedTo(room));
}

}  // namespace forms
