// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QCheckBox;
class QPaintDevice;
class QWidget;

namespace forms {

// 授業用表示: a teaching window made to be read from the back row of a classroom, on
// a projector. Its body text is at least kClassroomTextPixels tall at 100 % (the
// window's zoom scales it further), its plots' lines at least kClassroomLineWidth
// wide, and its numbers are read as a student reads them (forms/reading_number.h).
inline constexpr double kClassroomTextPixels = 20.0;
inline constexpr double kClassroomLineWidth = 3.0;

// The window's 「授業用表示」 box, unchecked, named and explained for its user.
QCheckBox* classroom_box(QWidget* parent);

// The font as 授業用表示 sets the body text: at least kClassroomTextPixels tall on the device.
QFont classroom_font(const QFont& font, const QPaintDevice& device);

// 授業用表示 for every window of this run, whatever the user's settings say
// (--classroom); nothing of it is kept.
void show_classroom_for_run();

// Sets the box to the user's last choice under the key, or checks it for this run
// after show_classroom_for_run, and keeps each new choice in the user's settings
// (forms::user_settings). Only the windows opened for a user call this.
void remember_classroom(QCheckBox& box, const char* key);

}  // namespace forms
