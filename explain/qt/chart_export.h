// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 解説's plots are written by the writer the windows share.
#include "forms/qt/chart_svg.h"

namespace explain::qt {

using forms::PictureFormat;
using forms::save_picture;
using forms::svg_picture;

}  // namespace explain::qt
