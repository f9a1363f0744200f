// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "forms/qt/twips.h"
#include "support/window_picture.h"

namespace {

using kelvasto_test::count_in_band;
using kelvasto_test::is_dark;
using kelvasto_test::is_light_red;
using kelvasto_test::picture_of;
using window::Form1;

// Height of one printed line in the form's current font. At 96 dpi a pixel is 15 twips, so a
// 13-pixel line is 195. It is read afresh on each call, and so follows a font change.
double line_height_twips(const Form1& form) {
    return forms::pixels_to_twips(QFontMetricsF(form.font(), &form).height(), form);
}

TEST(Form1, StartsWithItsCaptionTheDefaultInputAndABlankSurface) {
    Form1 form;
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), "Kelvasto");
    EXPECT_EQ(form.Text1()->text(), "0.3");
    EXPECT_EQ(form.kept_run_count(), 0u);
    // The form is not shown here, so this asks the form which child would take the focus, not the
    // application.
    EXPECT_EQ(form.focusWidget(), form.Command1(0)) << "the button has the lowest tab index";
    EXPECT_FALSE(form.windowIcon().isNull());
    // Counts distinct sizes, not images, so the two depths of 32 x 32 count once.
    EXPECT_EQ(form.windowIcon().availableSizes().size(), 2) << "32 x 32 (two depths) and 16 x 16";
}

// The positions are given in twips and converted with the form's own resolution, so the test does
// not depend on the screen. At 96 dpi the button's {1710, 60, 1065, 315} becomes {114, 4, 71, 21}
// pixels.
TEST(Form1, ControlsArePlacedInTwipsAsTheLayoutGivesThem) {
    Form1 form;
    const struct {
        const char* name;
        int index;
        QRect twips;
        QString caption;
    } expected[] = {
        {"Command1", 0, {1710, 60, 1065, 315}, "A-D変換"},
        {"Label1", 2, {60, 1170, 1245, 225}, "逐次比較型"},
        {"Label1", 1, {30, 90, 915, 225}, "入力電圧"},
        {"Label1", 0, {60, 450, 885, 225}, "ΔΣ型"},
    };
    for (const auto& e : expected) {
        QWidget* widget = form.control<QWidget>(e.name, e.index);
        ASSERT_NE(widget, nullptr) << e.name << "(" << e.index << ")";
        const QRect px(forms::twips_to_whole_pixels(e.twips.x(), form),
                       forms::twips_to_whole_pixels(e.twips.y(), form),
                       forms::twips_to_whole_pixels(e.twips.width(), form),
                       forms::twips_to_whole_pixels(e.twips.height(), form));
        EXPECT_EQ(widget->geometry(), px) << e.name << "(" << e.index << ")";
        // Only the labels are checked for a caption here; the button has its own check after the
        // loop.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), e.caption);
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
            EXPECT_FALSE(label->autoFillBackground()) << "the form's surface shows through";
        }
    }
    EXPECT_EQ(form.Command1(0)->text(), "A-D変換");
    EXPECT_EQ(form.Text1()->geometry().topLeft(),
              QPoint(forms::twips_to_whole_pixels(930, form), forms::twips_to_whole_pixels(60, form)));
    EXPECT_TRUE(form.control<QLabel>("Label1", 0)->font().bold());
    EXPECT_FALSE(form.control<QLabel>("Label1", 1)->font().bold());
    EXPECT_EQ(form.height(), forms::twips_to_whole_pixels(2460, form));
    // The height must match exactly, while the width may be larger than the layout's 3570 twips.
    EXPECT_GE(form.width(), forms::twips_to_whole_pixels(3570, form));
}

TEST(Form1, PrintsInAJapaneseGothicFaceAtTheRhythmTheLayoutWasDrawnFor) {
    Form1 form;
    EXPECT_EQ(form.font().family(), QFont::substitute("ＭＳ Ｐゴシック"))
        << "mapped through Qt's substitution";
    EXPECT_EQ(form.font().pointSizeF(), 9.75);
    // font() gives the family that was asked for; QFontInfo gives the face really found on the
    // machine, which may be another.
    const QString face = QFontInfo(form.font()).family();
    EXPECT_TRUE(face == "VL PGothic" || face == "IPAPGothic" || face == "Noto Sans CJK JP")
        << face.toStdString();
    // 9.75 points at 96 dpi are 13 pixels, and with this face the line height is also 13. The
    // other faces have line metrics of their own, so they are not held to it.
    if (face == "VL PGothic") {
        ASSERT_EQ(form.logicalDpiY(), 96) << "the offscreen platform has 96 dpi";
        EXPECT_EQ(QFontMetricsF(form.font(), &form).height(), 13.0);
    }
}

TEST(Form1, TabMovesBetweenTheButtonAndTheInputBoxOnly) {
    Form1 form;
    form.show();
    form.activateWindow();
    // Without an active window QApplication::focusWidget() is null and the key events would have
    // no receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Command1(0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Text1());
    // The second Tab comes back to the button, which shows that the labels are not in the tab
    // order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Command1(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form.Text1());
}

TEST(Form1, EnterOnTheFocusedButtonConvertsEnterInTheInputBoxDoesNot) {
    Form1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Text1()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.kept_run_count(), 0u) << "Enter in the input box converts nothing";
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
          std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        // Clearing first keeps the runs printed for Return from passing as the result of the
        // keypad's Enter.
        form.clear();
        form.Command1(0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        EXPECT_GT(form.kept_run_count(), 0u) << "key " << key;
    }
}

// Tells the parts of the report apart by colour within horizontal bands given in twips. The bands
// avoid the labels, whose text would count as well: "ΔΣ型" ends at 675, and "逐次比較型" reaches from
// 1170 to 1395. The lower limits are loose because the number of inked pixels depends on the face.
TEST(Form1, APressPrintsBlackStepsAndALightRedResult) {
    Form1 form;
    form.Command1(0)->click();
    const QImage image = picture_of(form);
    const double h = line_height_twips(form);

    // Step lines from y 1450: black, no light red.
    EXPECT_GT(count_in_band(image, form, 1450, 1450 + 4 * h, is_dark), 200);
    EXPECT_EQ(count_in_band(image, form, 1450, 1450 + 4 * h, is_light_red), 0);
    // The final code line below them is light red.
    EXPECT_GT(count_in_band(image, form, 1450 + 4 * h, 1450 + 5 * h, is_light_red), 50);
    // The heading at y 700 and the stream under it: light red only.
    EXPECT_GT(count_in_band(image, form, 700, 700 + h, is_light_red), 50);
    EXPECT_GT(count_in_band(image, form, 700 + h, 700 + 2 * h, is_light_red), 100);
    // With a 195-twip line this band runs from 700 to 1090, between those two labels, so any dark
    // pixel in it would come from the report.
    EXPECT_EQ(count_in_band(image, form, 700, 700 + 2 * h, is_dark), 0);
}

TEST(Form1, EveryReportLineFitsInsideTheWindow) {
    Form1 form;
    for (const char* text : {"0.3", "1", "-1"}) {
        form.Text1()->setText(text);
        form.Command1(0)->click();
        const QImage image = picture_of(form);
        const int last_column = image.width() - 1;
        int ink_in_last_columns = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Text cut off by the window's edge leaves ink in the outermost columns, so the last
            // three must hold none, in either of the report's colours.
            for (int x = last_column - 2; x <= last_column; ++x) {
                const QRgb p = image.pixel(x, y);
                ink_in_last_columns += is_light_red(p) || is_dark(p) ? 1 : 0;
            }
        }
        EXPECT_EQ(ink_in_last_columns, 0) << text << ": a line runs off the right edge";
    }
}

TEST(Form1, ReportLandsOneLineHeightBelowTheHeadingAndFollowsAFontChange) {
    Form1 form;
    form.Command1(0)->click();
    // The press ends on the bit-stream line, just after the full stops.
    EXPECT_FLOAT_EQ(form.cursor_y(), 700.0f + static_cast<float>(line_height_twips(form)));
    const float end_of_stream = form.cursor_x();

    QFont larger = form.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    form.setFont(larger);
    form.Command1(0)->click();
    // The line height is measured again here, so the expected position moves with the doubled
    // font.
    EXPECT_FLOAT_EQ(form.cursor_y(), 700.0f + static_cast<float>(line_height_twips(form)));
    // Doubling the size about doubles the widths; 1.5 leaves room for rounding in the glyph
    // widths.
    EXPECT_GT(form.cursor_x(), end_of_stream * 1.5f) << "texts are measured again in the new font";
}

TEST(Form1, PressingTwiceLeavesThePictureOfOnePress) {
    Form1 form;
    form.Text1()->setText("0.7");
    form.Command1(0)->click();
    const QImage once = picture_of(form);
    const std::size_t runs = form.kept_run_count();
    form.Command1(0)->click();
    EXPECT_EQ(picture_of(form), once);
    // The same text printed over itself could look the same, so the number of runs is compared
    // too; it would grow if a press kept the earlier report.
    EXPECT_EQ(form.kept_run_count(), runs);
}

// The handler is called directly, because a click on the button could only pass that button's own
// index. The values include both ends of the 16-bit range.
TEST(Form1, ClickBehavesTheSameWhateverTheIndex) {
    Form1 form;
    form.Command1_Click(0);
    const QImage reference = picture_of(form);
    for (std::int16_t index :
         {std::int16_t{1}, std::int16_t{-1}, std::int16_t{32767}, std::int16_t{-32768}}) {
        form.Command1_Click(index);
        EXPECT_EQ(picture_of(form), reference) << index;
    }
}

TEST(Form1, EditingWithoutPressingChangesNothingOnTheSurface) {
    Form1 form;
    form.Command1(0)->click();
    const QImage before = picture_of(form);
    form.Text1()->setText("0.7");
    // Real key events are sent as well as setText(), so that both ways of changing the text are
    // covered.
    QTest::keyClicks(form.Text1(), "5");
    const QImage after = picture_of(form);
    // Below the top row only the report is drawn.
    const int below_top_row = forms::twips_to_whole_pixels(400, form);
    EXPECT_EQ(after.copy(0, below_top_row, after.width(), after.height() - below_top_row),
              before.copy(0, below_top_row, before.width(), before.height() - below_top_row));
}

TEST(Form1, RepaintHideAndResizeKeepThePicture) {
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Command1(0)->click();
    const QImage before = picture_of(form);
    const QSize size = form.size();
    const QPoint button = form.Command1(0)->pos();
    form.resize(size * 2);
    EXPECT_EQ(form.Command1(0)->pos(), button) << "resizing moves no control";
    form.repaint();
    // The original size has to be restored before the pictures are compared, as images of
    // different sizes are never equal.
    form.resize(size);
    form.hide();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.repaint();
    EXPECT_EQ(picture_of(form), before);
}

// Each refused text leaves the box as typed, clears the surface and is told in a
// message box that quotes it as the terminal line does: escaped, and cut at a whole
// character. The program lives on.
TEST(Form1, ARefusedTextIsToldInAMessageAndTheProgramLivesOn) {
    Form1 form;
    form.show();
    // This character takes two UTF-16 units, a surrogate pair, so a cut made by counting units
    // could split it.
    const QString emoji = QString::fromUtf8("\U0001F600");
    const QString x39(39, QLatin1Char('x'));
    const struct {
        const char* what;
        QString text;
        // Says how the text gets into the box: by the clipboard and paste() when true, by
        // setText() when false.
        bool pasted;  // through the clipboard, which a box would cut at its length
        QString starts;
        QStringList contains;
    } cases[] = {
        {"no number", "0.3abc", false, "「0.3abc」", {"数値ではありません"}},
        {"places of the message itself", "%1%2", false, "「%1%2」は使えません。\n数値ではありません", {}},
        {"invisible", QStringLiteral("0.3\u00A0"), false, "「0.3<U+00A0>」", {}},
        {"mark and return", QStringLiteral("\uFEFF0.3\r"), false, "「<U+FEFF>0.3\\r」", {}},
        {"very long", QString(5000, QLatin1Char('x')), false, "「" + x39, {"…」"}},
        {"cut at a pair", x39 + emoji + emoji, false, "「" + x39 + emoji + "…」", {}},
        {"longer than the box",
         "0.1" + QString(40'000 - 3, QLatin1Char('0')),
         true,
         "「0.1",
         {"文字数が多すぎます", "32767"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a successful conversion, so that there is a report for the refusal
        // to clear.
        form.Text1()->setText("0.3");
        form.Command1(0)->click();
        ASSERT_GT(form.kept_run_count(), 0u);
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(c.text);
            form.Text1()->selectAll();
            form.Text1()->paste();
        } else {
            form.Text1()->setText(c.text);
        }
        EXPECT_EQ(form.Text1()->text(), c.text) << "the box keeps the text whole";
        form.Command1(0)->click();
        EXPECT_EQ(form.kept_run_count(), 0u) << "the surface is cleared";
        // The click has to return while the box is still open for it to be found here; a box run
        // with exec() would hold the test in its own event loop.
        auto* box = form.findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        // The text is taken before the box is closed, since the box may be gone after the next two
        // lines.
        const QString message = box->text();
        box->accept();
        // Deferred deletions wait for an event loop, which is not running here. Sending them by
        // hand removes a closed box that is due for deletion, so that the next round's findChild()
        // does not return the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(message.startsWith(c.starts)) << message.toStdString();
        for (const QString& part : c.contains) EXPECT_TRUE(message.contains(part)) << message.toStdString();
        EXPECT_LT(message.size(), 100) << "a long text is shortened";
        // Checks pairs from both sides: a high half must be followed by a low one, and a low half
        // preceded by a high one. Either alone would miss a character cut at the other end.
        for (qsizetype i = 0; i < message.size(); ++i) {
            if (message[i].isHighSurrogate()) {
                EXPECT_TRUE(i + 1 < message.size() && message[i + 1].isLowSurrogate());
            }
            if (message[i].isLowSurrogate()) {
                EXPECT_TRUE(i > 0 && message[i - 1].isHighSurrogate());
            }
        }
    }

    // The same form, after all the refusals, must still convert and draw a valid input.
    form.Text1()->setText("0.7");
    form.Command1(0)->click();
    EXPECT_GT(form.kept_run_count(), 0u);
    const QImage image = picture_of(form);
    EXPECT_GT(count_in_band(image, form, 700, 700 + 2 * line_height_twips(form), is_light_red), 100);
}

}  // namespace
