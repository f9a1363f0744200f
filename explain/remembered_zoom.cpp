// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_zoom.h"

#include <QSettings>
#include <memory>

#include "explanation_window.h"

namespace explain {

namespace {

// Changing this key would orphan the zoom users have already saved.
constexpr const char* kZoomKey = "explanation/zoom";

std::unique_ptr<QSettings> user_settings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kelvasto"), QStringLiteral("kelvasto"));
}

}  // namespace

void remember_zoom(ExplanationWindow& window) {
    // Restored before the signal is connected, so reading the value does not write it back. With
    // nothing stored, the least zoom is used.
    window.set_zoom(user_settings()->value(QLatin1String(kZoomKey), ExplanationWindow::kLeastZoom).toInt());
    // The window is also the context object, so the connection ends with it.
    QObject::connect(&window, &ExplanationWindow::zoomChanged, &window,
                     [](int percent) { user_settings()->setValue(QLatin1String(kZoomKey), percent); });
}

}  // namespace explain
