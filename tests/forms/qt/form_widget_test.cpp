// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/form_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/window_picture.h"

namespace {

using forms::ControlKind;

// A small form whose tab order differs from its creation order.
forms::FormSettings fixture() {
    forms::FormSettings form;
    form.name = "Sample";
    form.caption = "Sample";
    // The size is in the same units as the print cursor and the bands measured below, so a band
    // from 0 to 1500 takes in the form's whole height.
    form.width = 3000;
    form.height = 1500;
    form.font = {"ＭＳ Ｐゴシック", 9.75, 400, 128};
    // The third value is the array index and the last the tab index. The buttons are created as
    // Go(1) then Go(0) with tab indexes 1 and 0, and the text box is created first with tab index
    // 2, so tabbing runs Go(0), Go(1), Edit. Edit has no array index, so it is looked up by name
    // alone.
    form.controls = {
        {"Edit", ControlKind::text_box, std::nullopt, 0, 0, 900, 300, "abc", std::nullopt, 2},
        {"Go", ControlKind::push_button, 1, 1000, 0, 900, 300, "go", std::nullopt, 1},
        {"Go", ControlKind::push_button, 0, 2000, 0, 900, 300, "first", std::nullopt, 0},
        {"Caption", ControlKind::label, 0, 0, 400, 900, 300, "label", std::nullopt, 3},
    };
    return form;
}

TEST(FormWidget, FindsControlsByNameAndArrayIndex) {
    forms::FormWidget form(fixture());
    EXPECT_EQ(form.objectName(), "Sample");
    ASSERT_NE(form.control<QLineEdit>("Edit"), nullptr);
    EXPECT_EQ(form.control<QLineEdit>("Edit", 0), nullptr) << "not an array element";
    EXPECT_EQ(form.control<QPushButton>("Go", 0)->text(), "first");
    EXPECT_EQ(form.control<QPushButton>("Go", 1)->text(), "go");
    EXPECT_EQ(form.control<QPushButton>("Go"), nullptr) << "an array needs its index";
    EXPECT_EQ(form.control<QPushButton>("Go", 2), nullptr);
    // The label has tab index 3 but takes no focus, so it stays in the focus chain without being a
    // tab stop.
    EXPECT_EQ(form.control<QLabel>("Caption", 0)->focusPolicy(), Qt::NoFocus);
}

TEST(FormWidget, FocusFollowsTabIndexNotCreationOrder) {
    forms::FormWidget form(fixture());
    auto* first = form.control<QPushButton>("Go", 0);
    auto* second = form.control<QPushButton>("Go", 1);
    auto* third = form.control<QLineEdit>("Edit");
    // QWidget::focusWidget gives the child that would get the focus even while the form is not
    // shown, so the starting control can be checked without a visible window.
    EXPECT_EQ(form.focusWidget(), first);
    // Tab goes to the next widget in the focus chain that takes focus by Tab.
    const auto next_tab_stop = [](QWidget* from) {
        // The chain is a ring through the form and its children, so the walk from Edit passes over
        // the label and comes round to Go(0). It ends because the widget it started from takes Tab
        // focus itself.
        QWidget* next = from->nextInFocusChain();
        while ((next->focusPolicy() & Qt::TabFocus) == 0) next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(next_tab_stop(first), second);
    EXPECT_EQ(next_tab_stop(second), third);
    EXPECT_EQ(next_tab_stop(third), first);
}

TEST(FormWidget, PaintingOnlyReadsWhatWasPrinted) {
    forms::FormWidget form(fixture());
    // Each call paints the form afresh, so calling this twice is also a test of repainting. The
    // captured form is read at the time of the call and shows what has been printed up to then.
    const auto red_in = [&](double top, double bottom) {
        const QImage image = kelvasto_test::picture_of(form);
        return kelvasto_test::count_in_band(image, form, top, bottom, kelvasto_test::is_light_red);
    };
    form.set_text_colour({255, 0, 0});
    form.set_cursor_y(600);
    form.print_and_continue("transient");
    form.set_cursor_x(0);
    form.set_cursor_y(900);
    form.print_and_continue("second");
    // The bands do not overlap: text at 600 is counted in 550 to 850, text at 900 in 850 to 1150,
    // and text at 1200 in 1150 to 1500. A change in one count therefore belongs to one printed
    // text.
    const int first = red_in(550, 850);
    EXPECT_GT(first, 0);
    for (int repaint = 0; repaint < 3; ++repaint) {
        EXPECT_EQ(red_in(550, 850), first) << "a picture or a repaint takes nothing away";
        EXPECT_GT(red_in(850, 1150), 0) << "a second print keeps the first";
    }

    // The next item printed with persistent drawing on starts the kept picture without them.
    form.set_persistent_drawing(true);
    form.set_cursor_x(0);
    form.set_cursor_y(1200);
    form.print_and_continue("kept");
    // This band covers both earlier texts, at 600 and at 900, so zero means that neither got into
    // the kept picture.
    EXPECT_EQ(red_in(550, 1150), 0);
    const int kept = red_in(1150, 1500);
    EXPECT_GT(kept, 0);
    EXPECT_EQ(red_in(1150, 1500), kept) << "a repaint draws the kept picture again, whole";
    form.clear();
    EXPECT_EQ(red_in(0, 1500), 0);

    form.set_persistent_drawing(false);
    form.set_cursor_y(600);
    form.print_and_continue("transient");
    // The text must be seen before the clear, or the zero after it would prove nothing.
    ASSERT_GT(red_in(550, 850), 0);
    form.clear();
    EXPECT_EQ(red_in(0, 1500), 0) << "a clear drops text printed without persistent drawing";
}

TEST(FormWidget, EnterOnAFocusedButtonPressesItEnterInTheTextBoxDoesNot) {
    forms::FormWidget form(fixture());
    form.show();
    auto* button = form.control<QPushButton>("Go", 0);
    auto* box = form.control<QLineEdit>("Edit");
    int presses = 0;
    int box_returns = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++presses; });
    QObject::connect(box, &QLineEdit::returnPressed, [&] { ++box_returns; });

    // Return, keypad Enter and Space each press once. Keypad Enter carries KeypadModifier by
    // itself, so that flag must not count as a held modifier, while Control or Alt with Enter must
    // stop the press.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int presses;
    } keys[] = {
        {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Space, Qt::NoModifier, 1},
        {Qt::Key_Return, Qt::ControlModifier, 0},
        {Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, 0},
        {Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const auto& k : keys) {
        presses = 0;
        // A click is a key press and its release. Both are needed, since a Qt button answers Space
        // only when the key comes up.
        QTest::keyClick(button, k.key, k.modifiers);
        EXPECT_EQ(presses, k.presses) << "key " << k.key << " modifiers " << k.modifiers.toInt();
    }

    // A held Enter repeats, but presses once.
    presses = 0;
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The last argument marks this event as an auto-repeat. No release is sent between the two, as
    // when a key is held down, and sendEvent delivers at once, so the count can be read right
    // after.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &first);
    QApplication::sendEvent(button, &repeated);
    EXPECT_EQ(presses, 1);

    presses = 0;
    button->setEnabled(false);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(presses, 0) << "a disabled button is not pressed";

    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(box_returns, 2);
    EXPECT_EQ(presses, 0);
    // Go(1) is still enabled and has no click counter, so its down state is checked to see that
    // Enter in the box did not reach it.
    EXPECT_EQ(form.control<QPushButton>("Go", 1)->isDown(), false);
}

TEST(FormWidget, ATextBoxTakesAPastedTextWhole) {
    forms::FormWidget form(fixture());
    auto* box = form.control<QLineEdit>("Edit");
    // Three characters and 39,997 zeros make 40,000, more than the 32,767 a QLineEdit holds by
    // default, so a box left at that limit would cut the text.
    const QString pasted = QStringLiteral("0.1") + QString(40'000 - 3, QLatin1Char('0'));
    QGuiApplication::clipboard()->setText(pasted);
    // Selecting everything makes the paste replace the initial "abc" instead of adding to it.
    box->selectAll();
    box->paste();
    EXPECT_EQ(box->text(), pasted) << "cut to " << box->text().size();
    // Setting the text directly is tried at 80,000 characters, twice the length that was pasted.
    box->setText(pasted + pasted);
    EXPECT_EQ(box->text().size(), 2 * pasted.size());
}

}  // namespace
