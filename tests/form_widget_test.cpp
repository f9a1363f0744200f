/*
 * Builds small forms from settings and checks how controls are looked up by name and array index,
 * where focus starts and goes, and how long printed text stays on the surface. Each test makes its
 * own form from the same settings, so none depends on another. The printing test renders the form
 * and counts light red pixels in a band; each rendering is itself a repaint, so the number and
 * order of renderings is part of what is tested.
 */
#include "forms/qt/form_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "window_picture.h"

namespace {

using forms::ControlKind;

// A small form whose tab order differs from its creation order.
forms::FormSettings fixture() {
    forms::FormSettings form;
    form.name = "Sample";
    form.caption = "Sample";
    form.width = 3000;
    form.height = 1500;
    form.font = {"ＭＳ Ｐゴシック", 9.75, 400, 128};
    // The last number of an entry is its tab index: 0 and 1 for the two Go buttons, 2 for Edit. A
    // form that went by creation order would start at Edit instead.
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
    EXPECT_EQ(form.control<QLabel>("Caption", 0)->focusPolicy(), Qt::NoFocus);
}

TEST(FormWidget, FocusFollowsTabIndexNotCreationOrder) {
    forms::FormWidget form(fixture());
    auto* first = form.control<QPushButton>("Go", 0);
    auto* second = form.control<QPushButton>("Go", 1);
    auto* third = form.control<QLineEdit>("Edit");
    EXPECT_EQ(form.focusWidget(), first);
    // Tab goes to the next widget in the focus chain that takes focus by Tab.
    const auto next_tab_stop = [](QWidget* from) {
        // The chain is a ring that also holds the label and the form itself, so the loop skips
        // whatever Tab cannot reach.
        QWidget* next = from->nextInFocusChain();
        while ((next->focusPolicy() & Qt::TabFocus) == 0) next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(next_tab_stop(first), second);
    EXPECT_EQ(next_tab_stop(second), third);
    EXPECT_EQ(next_tab_stop(third), first);
}

TEST(FormWidget, TextPrintedWithoutPersistentDrawingIsLostOnTheNextRepaint) {
    forms::FormWidget form(fixture());
    form.set_text_colour({255, 0, 0});
    // The lowest control ends at 400 + 300 = 700, so the text starts just below it, inside the
    // band counted here.
    form.set_cursor_y(700);
    form.print_and_continue("transient");
    const auto red = [&] {
        const QImage image = kelvasto_test::picture_of(form);
        return kelvasto_test::count_in_band(image, form, 600, 1100, kelvasto_test::is_light_red);
    };
    EXPECT_GT(red(), 0) << "shown once";
    EXPECT_EQ(red(), 0) << "gone on the next repaint";

    form.set_persistent_drawing(true);
    form.print_and_continue("kept");
    EXPECT_GT(red(), 0);
    // The second rendering is the real check, since transient text would pass the first one too.
    EXPECT_GT(red(), 0);
    form.clear();
    EXPECT_EQ(red(), 0);
}

}  // namespace
