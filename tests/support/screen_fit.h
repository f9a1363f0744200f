// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

namespace kelvasto_test {

// A shown window stands inside its screen's free area, and its smallest size fits
// there too. Returns that free area.
inline QRect expect_inside_free_area(const QWidget& window) {
    const QRect free = window.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "×" << window.frameGeometry().height() << " on " << free.width()
        << "×" << free.height();
    const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
    EXPECT_LE(smallest.width(), free.width());
    EXPECT_LE(smallest.height(), free.height());
    return free;
}

}  // namespace kelvasto_test
