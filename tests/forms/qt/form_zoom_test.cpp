// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom keys scale the whole of Form1 as a display of higher resolution would:
// Form1 at 150 % on a screen of 96 dpi is drawn as Form1 at 100 % on one of 144 dpi.
// Runs with form_screen_test.cpp, on the offscreen platform with two screens of 96 and 144 dpi.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "forms/qt/printed_form.h"
#include "support/window_picture.h"
#include "window/form1.h"

namespace {

using window::Form1;

QScreen* screen_of_dpi(double dpi) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->logicalDotsPerInchY() == dpi) return screen;
    }
    return nullptr;
}

void press(Form1& form, const QString& text) {
    form.Text1()->setText(text);
    QTest::mouseClick(form.Command1(0), Qt::LeftButton);
}

// Form1 shown and active on the screen, so that its keys act.
std::unique_ptr<QWidget> shown_on(QScreen* screen, std::unique_ptr<QWidget> window) {
    window->setScreen(screen);
    window->move(screen->geometry().topLeft());
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

// Form1 made on the denser screen from the start: a child of a window there, since
// a form takes its dpi when it is made. Drawn alone, it is Form1 on that screen.
struct Form1OnDenserScreen {
    std::unique_ptr<QWidget> holder = std::make_unique<QWidget>();
    Form1* form;
    explicit Form1OnDenserScreen(QScreen* denser) {
        holder->setScreen(denser);
        form = new Form1(holder.get());
        holder->resize(form->size());
    }
};

// Where the report's rightmost dark or light red pixel stands, -1 for none.
int rightmost_text_column(const QImage& image) {
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (kelvasto_test::is_dark(p) || kelvasto_test::is_light_red(p)) return x;
        }
    }
    return -1;
}

class FormZoom : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(ordinary, nullptr);
        ASSERT_NE(denser, nullptr);
    }
    QScreen* ordinary = screen_of_dpi(96.0);
    QScreen* denser = screen_of_dpi(144.0);
};

TEST_F(FormZoom, TwoStepsAfterAPressMakeForm1HalfAsLargeAgainWithItsReportWhole) {
    for (const QString& text : {QStringLiteral("0.3"), QStringLiteral("-0.25"), QStringLiteral("1e30")}) {
        std::unique_ptr<QWidget> shown = shown_on(ordinary, std::make_unique<Form1>());
        auto& form = static_cast<Form1&>(*shown);
        const QSize unzoomed = form.size();
        press(form, text);
        const QString report = forms::printed_text(form);
        QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(form.zoom(), 125);
        QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
        ASSERT_EQ(form.zoom(), 150);
        EXPECT_EQ(form.height(), unzoomed.height() * 3 / 2) << text.toStdString();
        EXPECT_GE(form.width(), unzoomed.width() * 3 / 2) << text.toStdString();
        EXPECT_LE(form.width(), unzoomed.width() * 3 / 2 + 12) << text.toStdString();
        EXPECT_EQ(forms::printed_text(form), report) << "the same runs in the same twips";
        const QImage picture = kelvasto_test::picture_of(form);
        EXPECT_EQ(picture.size(), form.size());
        EXPECT_LT(rightmost_text_column(picture), picture.width() - 3)
            << text.toStdString() << ": no line cut";
        // Every control where its twips put it at 10 twips a pixel.
        EXPECT_EQ(form.Text1()->geometry(), QRect(93, 6, 62, 29));        // 930, 60, 615, 285 twips
        EXPECT_EQ(form.Command1(0)->geometry(), QRect(171, 6, 107, 32));  // 1710, 60, 1065, 315
        EXPECT_EQ(form.font().pointSizeF(), 9.75 * 1.5);
    }
}

TEST_F(FormZoom, APressAtOneAndAHalfTimesDrawsForm1AsAScreenOfOneAndAHalfTimesTheDotsWould) {
    Form1OnDenserScreen reference(denser);
    ASSERT_EQ(reference.form->logicalDpiX(), 144);
    std::unique_ptr<QWidget> shown_reference = shown_on(denser, std::move(reference.holder));
    std::unique_ptr<QWidget> shown = shown_on(ordinary, std::make_unique<Form1>());
    auto& form = static_cast<Form1&>(*shown);
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(form.logicalDpiX(), 96);
    for (const QString& text : {QStringLiteral("0.3"), QStringLiteral("-0.25"), QStringLiteral("0.99")}) {
        press(*reference.form, text);
        press(form, text);
        for (Form1* each : {reference.form, &form}) {
            each->Text1()->setCursorPosition(0);
            each->Command1(0)->setFocus();
        }
        EXPECT_EQ(form.size(), reference.form->size()) << text.toStdString();
        EXPECT_EQ(kelvasto_test::picture_of(form), kelvasto_test::picture_of(*reference.form))
            << text.toStdString();
    }
}

TEST_F(FormZoom, TheKeysStayBetweenOneAndThreeTimesAndCtrlZeroGoesBack) {
    std::unique_ptr<QWidget> shown = shown_on(ordinary, std::make_unique<Form1>());
    auto& form = static_cast<Form1&>(*shown);
    const QSize unzoomed = form.size();
    const QRect button = form.Command1(0)->geometry();
    for (int i = 0; i < 12; ++i) QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form.zoom(), 300);
    EXPECT_EQ(form.size(), unzoomed * 3);
    EXPECT_EQ(form.Command1(0)->geometry(), QRect(button.topLeft() * 3, button.size() * 3))
        << "1710, 60, 1065, 315 twips at 15 twips a pixel, three times";
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form.zoom(), 275);
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(form.zoom(), 100);
    EXPECT_EQ(form.size(), unzoomed);
    EXPECT_EQ(form.Command1(0)->geometry(), button);
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form.zoom(), 100) << "never below the form's own size";
}

}  // namespace
