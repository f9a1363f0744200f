// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests run on Qt's offscreen platform, with the fonts set up as the program does;
// built with KELVASTO_TEST_ON_DISPLAY, on the display the test's script gives instead.

#include <gtest/gtest.h>

#include "forms/qt/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int qt_argc = 1;
#ifdef KELVASTO_TEST_ON_DISPLAY
    const bool offscreen = false;
#else
    const bool offscreen = true;
#endif
    const auto application = forms::open_application(qt_argc, argv, offscreen);
    return RUN_ALL_TESTS();
}
