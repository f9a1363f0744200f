// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom_display.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPaintDevice>
#include <algorithm>

#include "user_settings.h"

namespace forms {

namespace {

// The context of the box's words in the catalogues.
struct ClassroomDisplay {
    Q_DECLARE_TR_FUNCTIONS(forms::ClassroomDisplay)
};

// Read when remember_classroom sets up a box, so it has to be set before that; boxes already set
// up do not follow it.
bool classroom_for_run = false;

constexpr double kPointsPerInch = 72.0;

}  // namespace

QCheckBox* classroom_box(QWidget* parent) {
    auto* box = new QCheckBox(ClassroomDisplay::tr("授業用表示"), parent);
    box->setAccessibleName(ClassroomDisplay::tr("授業用表示 (大きな文字、太い線、読みやすい数)"));
    box->setToolTip(ClassroomDisplay::tr(
        "教室の後ろの席からも読める大きな文字と太い線で表示します。解説とレッスンの値は小数第 4 位まで "
        "(しきい値は入力と区別できる桁まで) で示します。"));
    return box;
}

QFont classroom_font(const QFont& font, const QPaintDevice& device) {
    QFont large = font;
    // At 96 dots per inch, 20 pixels are 20 * 72 / 96 = 15 points. A font sized in pixels reports
    // -1 points and so takes this least size.
    const double least_points = kClassroomTextPixels * kPointsPerInch / device.logicalDpiY();
    large.setPointSizeF(std::max(font.pointSizeF(), least_points));
    return large;
}

void show_classroom_for_run() { classroom_for_run = true; }

void remember_classroom(QCheckBox& box, const char* key) {
    // Set before the handler is connected, so a check made for this run alone is not written to
    // the settings.
    box.setChecked(classroom_for_run || user_settings()->value(QLatin1String(key), false).toBool());
    // The handler keeps the pointer, not the characters, so the key must outlive the box, as a
    // literal does.
    QObject::connect(&box, &QCheckBox::toggled, &box,
                     [key](bool on) { user_settings()->setValue(QLatin1String(key), on); });
}

}  // namespace forms
