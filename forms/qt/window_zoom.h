// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QSpinBox;
class QWidget;

namespace forms {

// How far a teaching window may be enlarged for the back row, in percent, and the
// step of the zoom keys and of the window's own zoom box.
inline constexpr int kLeastZoom = 100;
inline constexpr int kMostZoom = 300;
inline constexpr int kZoomStep = 25;

// The standard zoom keys on a window (QKeySequence::ZoomIn and ZoomOut, Ctrl+0 to
// reset), each moving the window's zoom box, which keeps the value in its range.
void bind_zoom_keys(QWidget& window, QSpinBox& zoom);

// The window's opening size: its preferred size, bounded by its screen's free area
// less room for the frame, so that it opens inside every school screen.
void open_within_screen(QWidget& window, QSize preferred, QSize frame_room);

}  // namespace forms
