// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_link.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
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

// The cell in sight, in the table and in the window's scrolling part around it; with
// no row yet, the table's head. Both ways: a student who scrolled elsewhere is
// brought back to the row being asked.
void bring_into_view(QTableView& table, int row, int column) {
    // The cell, or with no row yet the column's head, in the coordinates of the widget given.
    QRect seen;
    const QWidget* inside = nullptr;
    if (row >= 0) {
        const QModelIndex cell = table.model()->index(row, column);
        table.scrollTo(cell);
        seen = table.visualRect(cell);
        inside = table.viewport();
    } else {
        const QHeaderView& head = *table.horizontalHeader();
        seen = QRect(head.sectionViewportPosition(column), 0, head.sectionSize(column), head.height());
        inside = head.viewport();
    }
    for (QWidget* outer = table.parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(outer);
        if (area == nullptr || area->widget() == nullptr) continue;
        seen.moveTopLeft(inside->mapTo(area->widget(), seen.topLeft()));
        // Half the cell each way from its centre, a pixel for the rounding, and a row's
        // height below and above it for the rows around.
        const QPoint centre = seen.center();
        area->ensureVisible(centre.x(), centre.y(), seen.width() / 2 + 1,
                            seen.height() / 2 + 1 + seen.height());
        return;
    }
}

bool same_conversion(const engine::ConversionTrace& a, const engine::ConversionTrace& b) {
    return std::bit_cast<std::uint32_t>(a.input_voltage) == std::bit_cast<std::uint32_t>(b.input_voltage) &&
           a.settings == b.settings && a.stream_start == b.stream_start;
}

}  // namespace

LessonLink::LessonLink(ExplanationWindow& window)
    : QObject(&window), window_(window), panel_(new LessonPanel(&window)) {
    window_.lesson_area()->addWidget(panel_);
    // Reached by Tab where it stands: after the window's settings and documents.
    panel_->follow_in_tab_order(window_.worksheet_button());
    if (window_.trace()) panel_->set_trace(*window_.trace());
    remember_conversion();
    window_.keep_in_view(panel_, panel_->kept_in_view());
    // The sections' part shrinks when the lesson's grows: the asked row is brought back.
    for (QWidget* outer = window_.sar_section(); outer != nullptr; outer = outer->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(outer)) {
            area->viewport()->installEventFilter(this);
            break;
        }
    connect(panel_, &LessonPanel::lessonChanged, this, &LessonLink::show_lesson);
    const auto follow_digits = [this] {
        panel_->set_reading(window_.shown_digits() == explain::qt::CellDigits::reading);
    };
    follow_digits();
    connect(&window_, &ExplanationWindow::digitsChanged, this, follow_digits);
    connect(&window_, &ExplanationWindow::conversionChanged, this, &LessonLink::conversion_changed);
    connect(&window_, &ExplanationWindow::changeProposed, this, [this] {
        panel_->propose([this] { window_.take_proposal(); },
                        [this] {
                            window_.set_input_text(text_);
                            window_.set_settings(settings_);
                        });
    });
}

void LessonLink::show_lesson() {
    // Nothing the student typed counts mid-lesson before it is complete and taken.
    window_.hold_conversion(panel_->under_way());
    window_.set_stream_start(panel_->wanted() ? panel_->stream_start() : engine::StreamStart::last_bit);
    window_.show_kept();
    if (!panel_->wanted()) {
        window_.set_reveal(std::nullopt);
        return;
    }
    window_.set_reveal(panel_->reveal());
    bring_asked_into_view();
}

void LessonLink::bring_asked_into_view() {
    if (!panel_->wanted()) return;
    const Reveal reveal = panel_->reveal();
    // The row just decided, at its bit, or the table whose row is asked: a small or
    // zoomed window would leave the answer out of sight.
    const bool comparisons_done = window_.trace() && reveal.sar_steps >= window_.trace()->settings.bits;
    if (reveal.current == Reveal::Current::cycle || (reveal.asking && comparisons_done))
        bring_into_view(*window_.delta_sigma_section()->table_view(), reveal.cycles - 1, kCycleBitColumn);
    else if (reveal.current == Reveal::Current::sar_step || reveal.asking)
        bring_into_view(*window_.sar_section()->table_view(), reveal.sar_steps - 1, kSarBitColumn);
}

bool LessonLink::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) QTimer::singleShot(0, this, &LessonLink::bring_asked_into_view);
    return QObject::eventFilter(watched, event);
}

void LessonLink::remember_conversion() {
    text_ = window_.input_text();
    settings_ = window_.settings();
}

void LessonLink::conversion_changed() {
    const engine::ConversionTrace& trace = *window_.trace();
    const LessonState* lesson = panel_->lesson();
    if (lesson != nullptr && same_conversion(lesson->plan().trace, trace)) return;
    remember_conversion();
    panel_->set_trace(trace);
}

LessonPanel* add_lesson(ExplanationWindow& window) { return (new LessonLink(window))->panel(); }

}  // namespace lesson
