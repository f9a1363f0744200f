// SPDX-License-Identifier: GPL-3.0-or-later
// A form that moves to a screen of another dpi prints in twips of that screen.
// Runs on the offscreen platform with two screens of 96 and 144 dpi.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "forms/qt/application.h"
#include "forms/qt/form_widget.h"
#include "support/window_picture.h"

namespace {

forms::FormSettings fixture() {
    forms::FormSettings form;
    form.name = "Sample";
    form.width = 3000;
    form.height = 3000;
    form.font = {"ＭＳ Ｐゴシック", 9.75, 400, 128};
    return form;
}

// The topmost pixel row with light red text.
int first_red_row(QWidget& form) {
    // Rows are scanned from the top, so the first hit is the topmost one.
    const QImage image = kelvasto_test::picture_of(form);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (kelvasto_test::is_light_red(image.pixel(x, y))) return y;
        }
    }
    // With no red text the result fails the lower bounds in the test, so lost text cannot pass as
    // text in place.
    return -1;
}

TEST(FormScreen, PrintedTextFollowsTheDpiOfTheScreenTheFormMovesTo) {
    QScreen* ordinary = nullptr;
    QScreen* denser = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        (screen->logicalDotsPerInchY() == 96.0 ? ordinary : denser) = screen;
    }
    ASSERT_NE(ordinary, nullptr);
    ASSERT_NE(denser, nullptr);
    ASSERT_EQ(denser->logicalDotsPerInchY(), 144.0);

    forms::FormWidget form(fixture());
    form.setScreen(ordinary);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.windowHandle()->screen(), ordinary);
    form.set_persistent_drawing(true);
    form.set_text_colour({255, 0, 0});
    // 1440 twips are row 96 at 96 dpi and row 144 at 144 dpi. The bounds allow a few rows more for
    // the space above the glyphs.
    form.set_cursor_y(1440);  // one inch down
    form.print_and_continue("ABC");
    const int on_first = first_red_row(form);
    ASSERT_GT(on_first, 90);
    ASSERT_LT(on_first, 110);

    form.windowHandle()->setScreen(denser);
    // The window learns of its new screen through events, so they must run before the dpi is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(form.logicalDpiY(), 144);
    const int on_second = first_red_row(form);
    EXPECT_GT(on_second, on_first + 40) << "one inch is 144 pixels there, not 96";
    EXPECT_LT(on_second, 160);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Qt reads this variable when the application object is created, so it must be set before the
    // application is opened.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KELVASTO_TWO_SCREENS);
    // Qt sees only the program name. It keeps a reference to this count, so the variable is
    // declared before the application and outlives it.
    int qt_argc = 1;
    const auto application = forms::open_application(qt_argc, argv, false);
    return RUN_ALL_TESTS();
}
