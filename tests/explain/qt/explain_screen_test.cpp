// SPDX-License-Identifier: GPL-3.0-or-later
// 解説 and the lesson on a real screen (run under Xvfb by explain_screen_test.sh
// at several screen sizes and scale factors): the windows open inside the screen's
// free area and can be made no larger than it demands, for the inputs and settings
// that make the widest and tallest tables; on a screen 1920 pixels wide every
// column of every table lies inside its table's view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "explain/qt/explanation_window.h"
#include "lesson/qt/lesson_link.h"
#include "lesson/qt/lesson_panel.h"
#include "support/screen_fit.h"

namespace {

using explain::qt::ExplanationWindow;

struct Case {
    const char* text;
    engine::ConverterSettings settings;
    bool lesson;
};

std::string name_of(const Case& c) {
    return std::string(c.lesson ? "lesson " : "解説 ") + c.text + " " + std::to_string(c.settings.bits) +
           "×" + std::to_string(c.settings.cycles);
}

const Case kCases[] = {
    {"0.3", {8, 30}, false},  {"1e-45", {8, 30}, false}, {"0.3", {16, 4096}, false},   {"0.3", {8, 30}, true},
    {"1e-45", {8, 30}, true}, {"0.3", {16, 4096}, true}, {"1e-45", {16, 4096}, false},
};

// The window as a user opens it, shown and laid out.
void open(ExplanationWindow& window, const Case& c) {
    if (c.lesson) lesson::add_lesson(window)->start(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
}

TEST(ExplainOnScreen, EachWindowOpensInsideTheScreensFreeAreaAndShrinksToIt) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run it on a display";
    for (const Case& c : kCases) {
        SCOPED_TRACE(name_of(c));
        ExplanationWindow window(QString::fromLatin1(c.text), c.settings);
        open(window, c);
        const QRect free = kelvasto_test::expect_inside_free_area(window);
        const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
        // Shrunk to its smallest, the window is still no larger than the screen.
        window.resize(smallest);
        QTest::qWait(50);
        EXPECT_LE(window.width(), free.width());
        EXPECT_LE(window.height(), free.height());
    }
}

TEST(ExplainOnScreen, OnAScreen1920WideEveryColumnLiesInsideItsTablesView) {
    if (QApplication::primaryScreen()->availableGeometry().width() < 1920)
        GTEST_SKIP() << "a screen narrower than 1920 logical pixels";
    for (const Case& c : kCases) {
        SCOPED_TRACE(name_of(c));
        ExplanationWindow window(QString::fromLatin1(c.text), c.settings);
        open(window, c);
        window.set_reveal(std::nullopt);  // every row, as at the end of a lesson
        QTest::qWait(50);
        for (const explain::qt::ResultSection* section :
             {window.sar_section(), window.delta_sigma_section(), window.comparison_section()}) {
            SCOPED_TRACE(section->title().toStdString());
            const QTableView* table = section->table_view();
            const QHeaderView* header = table->horizontalHeader();
            EXPECT_TRUE(header->isVisible());
            EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
            const int view = table->viewport()->width();
            for (int column = 0; column < header->count(); ++column) {
                const int left = header->sectionViewportPosition(column);
                EXPECT_GE(left, 0) << "column " << column;
                EXPECT_LE(left + header->sectionSize(column), view) << "column " << column;
            }
            // And the table itself is inside the window, not scrolled off to the side.
            const QRect in_window(table->mapTo(&window, QPoint(0, 0)), table->size());
            EXPECT_LE(in_window.right(), window.width());
            EXPECT_GE(in_window.left(), 0);
        }
    }
}

// On every screen: a plot stands beside its table only where the table keeps every
// column in view; else it goes under the table.
TEST(ExplainOnScreen, APlotBesideItsTableNeverCutsTheTablesColumns) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(name_of(c));
        ExplanationWindow window(QString::fromLatin1(c.text), c.settings);
        open(window, c);
        window.set_reveal(std::nullopt);
        QTest::qWait(50);
        for (const explain::qt::ResultSection* section :
             {window.sar_section(), window.delta_sigma_section()}) {
            SCOPED_TRACE(section->title().toStdString());
            const QTableView* table = section->table_view();
            const QWidget* plot = section->chart_view();
            const bool beside =
                plot->mapTo(section, QPoint(0, 0)).x() > table->mapTo(section, QPoint(0, 0)).x();
            if (!beside) continue;
            EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << "the plot stands beside a cut table";
        }
    }
}

}  // namespace
