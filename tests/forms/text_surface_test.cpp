// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/text_surface.h"

#include <gtest/gtest.h>

namespace {

TEST(TextSurface, CountsWideCharactersAsTwoCells) {
    EXPECT_EQ(forms::display_columns("Step"), 4);
    // Three characters at two cells each. The half-width text below has four code points, its
    // voicing mark being one of them, at one cell each.
    EXPECT_EQ(forms::display_columns("変換値"), 6);
    EXPECT_EQ(forms::display_columns("ﾋﾞｯﾄ"), 4);  // half-width katakana
    EXPECT_EQ(forms::display_columns("ΔΣ"), 2);
}

TEST(TextSurface, GroupsItemsIntoLinesTopToBottom) {
    forms::TextSurface surface;
    // The lowest text is printed first, so the lines must be ordered by y and not by printing
    // order.
    surface.set_cursor_y(1450);
    surface.print_and_continue("late");
    surface.set_cursor_x(0);
    surface.set_cursor_y(700);
    // The new line takes the cursor down by kLineHeight and back to the left, so "a" and "b" share
    // the second line.
    surface.print_with_new_line("head");
    surface.print_and_continue("a");
    surface.print_and_continue("b");
    const auto lines = surface.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].y, 700);
    EXPECT_EQ(lines[1].y, 700 + forms::TextSurface::kLineHeight);
    ASSERT_EQ(lines[1].runs.size(), 2u);
    EXPECT_EQ(lines[1].runs[1].x, forms::TextSurface::kCellWidth);
    EXPECT_EQ(lines[2].runs[0].text, "late");
    surface.clear();
    EXPECT_TRUE(surface.lines().empty());
    EXPECT_EQ(surface.cursor_x(), 0);
}

}  // namespace
