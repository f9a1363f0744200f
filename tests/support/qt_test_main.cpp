// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests run on Qt's offscreen platform, with the fonts set up as the program does.

#include <gtest/gtest.h>

#include "forms/qt/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int qt_argc = 1;
    const auto application = forms::open_application(qt_argc, argv, true);
    return RUN_ALL_TESTS();
}
