// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_link.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>

#include "explain/qt/explanation_window.h"
#include "lesson_panel.h"

namespace lesson {

using explain::qt::ExplanationWindow;
using explain::qt::Reveal;

namespace {

// The columns of the bit each row decides, the answer the student looks for: the
// successive-approximation table's ビット and the delta-sigma table's 出力ビット
// (their order is explain/explanation_tables.h's).
constexpr int kSarBitColumn = 6;
constexpr int kCycleBitColumn = 4;

// Across only: a student who scrolled down to the diagrams stays there.
void bring_across_into_view(QScrollArea& area, int left, int right) {
    QScrollBar& bar = *area.horizontalScrollBar();
    const int width = area.viewport()->width();
    if (left < bar.value())
        bar.setValue(left);
    else if (right > bar.value() + width)
        bar.setValue(std::min(left, right - width));
}

void bring_into_view(QTableView& table, int row, int column) {
    const QModelIndex cell = table.model()->index(row, column);
    table.scrollTo(cell);
    // The table itself may stand wider than the window, in the window's scrolling part.
    for (QWidget* outer = table.parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(outer);
        if (area == nullptr || area->widget() == nullptr) continue;
        const QRect rect = table.visualRect(cell);
        const int left = table.viewport()->mapTo(area->widget(), rect.topLeft()).x();
        bring_across_into_view(*area, left, left + rect.width());
        return;
    }
}

bool same_conversion(const engine::ConversionTrace& a, const engine::ConversionTrace& b) {
    return std::bit_cast<std::uint32_t>(a.input_voltage) == std::bit_cast<std::uint32_t>(b.input_voltage) &&
           a.settings == b.settings;
}

}  // namespace

LessonLink::LessonLink(ExplanationWindow& window)
    : QObject(&window), window_(window), panel_(new LessonPanel(&window)) {
    window_.lesson_area()->addWidget(panel_);
    // Reached by Tab where it stands: after the window's settings and documents.
    panel_->follow_in_tab_order(window_.worksheet_button());
    if (window_.trace()) panel_->set_trace(*window_.trace());
    remember_conversion();
    connect(panel_, &LessonPanel::lessonChanged, this, &LessonLink::show_lesson);
    const auto follow_digits = [this] {
        panel_->set_reading(window_.shown_digits() == explain::qt::CellDigits::reading);
    };
    follow_digits();
    connect(&window_, &ExplanationWindow::digitsChanged, this, follow_digits);
    connect(&window_, &ExplanationWindow::conversionChanged, this, &LessonLink::conversion_changed);
}

void LessonLink::show_lesson() {
    if (!panel_->wanted()) {
        window_.set_reveal(std::nullopt);
        return;
    }
    const Reveal reveal = panel_->reveal();
    window_.set_reveal(reveal);
    // The row just decided, at its bit: a narrow or zoomed window would leave the answer out of sight.
    if (reveal.current == Reveal::Current::sar_step)
        bring_into_view(*window_.sar_section()->table_view(), reveal.sar_steps - 1, kSarBitColumn);
    else if (reveal.current == Reveal::Current::cycle)
        bring_into_view(*window_.delta_sigma_section()->table_view(), reveal.cycles - 1, kCycleBitColumn);
}

void LessonLink::remember_conversion() {
    text_ = window_.input_text();
    settings_ = window_.settings();
}

void LessonLink::conversion_changed() {
    if (restoring_) return;
    const engine::ConversionTrace& trace = *window_.trace();
    const LessonState* lesson = panel_->lesson();
    if (lesson != nullptr && same_conversion(lesson->plan().trace, trace)) return;
    if (lesson != nullptr) {
        // Nothing of the new conversion shows while the question is open.
        window_.set_reveal(Reveal{});
        if (!panel_->agree_to_new_lesson()) {
            // Going back converts again on the way; those conversions are the lesson's own.
            restoring_ = true;
            window_.set_input_text(text_);
            window_.set_settings(settings_);
            restoring_ = false;
            show_lesson();
            return;
        }
    }
    remember_conversion();
    panel_->set_trace(trace);
}

LessonPanel* add_lesson(ExplanationWindow& window) { return (new LessonLink(window))->panel(); }

}  // namespace lesson
