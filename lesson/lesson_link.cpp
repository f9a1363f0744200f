// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_link.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <bit>

#include "explain/explanation_window.h"
#include "lesson_panel.h"

namespace explain {

namespace {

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
    connect(&window_, &ExplanationWindow::conversionChanged, this, &LessonLink::conversion_changed);
}

void LessonLink::show_lesson() {
    if (!panel_->wanted())
        window_.set_reveal(std::nullopt);
    else
        window_.set_reveal(panel_->reveal());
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

}  // namespace explain
