// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <algorithm>
#include <optional>

#include "explain/qt/explanation_window.h"
#include "forms/qt/classroom_display.h"
#include "forms/qt/user_settings.h"
#include "forms/qt/window_zoom.h"
#include "language/qt/spoken_language.h"
#include "lesson/lesson_state.h"
#include "lesson_link.h"
#include "lesson_panel.h"

namespace lesson {

using explain::qt::ExplanationWindow;

namespace {

// Walks a new panel to where the old one stood: on or off, its mode and level, the
// decisions shown and every answer given, thresholds typed and those hidden again by
// going back included. Each decision is answered at the level it was answered at.
void walk_like(LessonPanel& panel, const LessonPanel& old) {
    if (!old.wanted()) return;
    const LessonState* was = old.lesson();
    auto* level = panel.findChild<QCheckBox*>(QStringLiteral("lesson_threshold_mode"));
    const bool harder = old.findChild<QCheckBox*>(QStringLiteral("lesson_threshold_mode"))->isChecked();
    panel.start(was != nullptr && was->predicting());
    if (was == nullptr || panel.lesson() == nullptr) {
        level->setChecked(harder);
        return;
    }
    int reached = was->shown();
    for (int i = 0; i < was->total(); ++i)
        if (was->answer_of(i) || was->threshold_of(i)) reached = std::max(reached, i + 1);
    for (int i = 0; i < reached; ++i) {
        const std::optional<std::string> threshold = was->threshold_of(i);
        level->setChecked(threshold.has_value());
        if (threshold) panel.answer_threshold(QString::fromStdString(*threshold));
        if (const std::optional<bool> answer = was->answer_of(i))
            panel.answer(*answer);
        else if (!threshold)
            panel.next();
    }
    level->setChecked(harder);
    while (panel.lesson()->shown() > was->shown()) panel.back();
}

// The teacher's choices for every lesson, under the user's settings as the zoom is.
constexpr const char* kAskedCyclesKey = "lesson/asked_cycles";
constexpr const char* kLastBitStartKey = "lesson/from_last_bit";

void remember_choices(LessonPanel& panel) {
    QSpinBox* asked = panel.asked_cycles_box();
    QCheckBox* last_bit = panel.last_bit_start_box();
    {
        const std::unique_ptr<QSettings> settings = forms::user_settings();
        asked->setValue(settings->value(QLatin1String(kAskedCyclesKey), asked->value()).toInt());
        last_bit->setChecked(settings->value(QLatin1String(kLastBitStartKey), false).toBool());
    }
    QObject::connect(asked, &QSpinBox::valueChanged, asked, [](int cycles) {
        forms::user_settings()->setValue(QLatin1String(kAskedCyclesKey), cycles);
    });
    QObject::connect(last_bit, &QCheckBox::toggled, last_bit,
                     [](bool on) { forms::user_settings()->setValue(QLatin1String(kLastBitStartKey), on); });
}

QString saved_choice() {
    const std::optional<std::string> language = language::saved_language();
    return language ? QString::fromStdString(*language) : QString();
}

}  // namespace

LessonWindow::LessonWindow(const std::string& text, engine::ConverterSettings settings, LessonStart start,
                           PrepareWindow prepare)
    : prepare_(std::move(prepare)), window_(made(QString::fromStdString(text), settings)) {
    if (start != LessonStart::on_request) {
        LessonPanel* panel = window_->findChild<LessonPanel*>();
        panel->start(start == LessonStart::predicting);
        panel->setFocus();
    }
    window_->show();
}

LessonWindow::~LessonWindow() = default;

std::unique_ptr<ExplanationWindow> LessonWindow::made(const QString& text,
                                                      engine::ConverterSettings settings) {
    auto window = std::make_unique<ExplanationWindow>(text, settings);
    forms::remember_zoom(*window->zoom_box(), ExplanationWindow::kZoomKey);
    forms::remember_classroom(*window->classroom_box(), ExplanationWindow::kClassroomKey);
    window->set_language_choice(choice_ ? *choice_ : saved_choice());
    window->set_language_kept(kept_);
    QObject::connect(window.get(), &ExplanationWindow::languageChosen, window.get(),
                     [this](const QString& language) { speak_again(language); });
    if (prepare_) prepare_(*window);
    remember_choices(*add_lesson(*window));
    return window;
}

void LessonWindow::speak_again(const QString& language) {
    const std::optional<std::string> chosen =
        language.isEmpty() ? std::nullopt : std::optional(language.toStdString());
    choice_ = language;
    kept_ = language::save_language(chosen);
    // Whatever --lang said for this run, the user's choice now stands, kept or not.
    language::speak(chosen ? *chosen : language::desktop_language());
    const ExplanationWindow& old = *window_;
    std::unique_ptr<ExplanationWindow> window = made(old.input_text(), old.settings());
    window->set_zoom(old.zoom());
    window->all_digits_box()->setChecked(old.all_digits_box()->isChecked());
    window->classroom_box()->setChecked(old.classroom_box()->isChecked());
    window->reset_stream_box()->setChecked(old.reset_stream_box()->isChecked());
    window->restoreGeometry(old.saveGeometry());
    LessonPanel* panel = window->findChild<LessonPanel*>();
    const LessonPanel& old_panel = *old.findChild<LessonPanel*>();
    // As they stand, should they not have been saved.
    panel->asked_cycles_box()->setValue(old_panel.asked_cycles_box()->value());
    panel->last_bit_start_box()->setChecked(old_panel.last_bit_start_box()->isChecked());
    walk_like(*panel, old_panel);
    // Shown before the old one hides, so that the application never has no window.
    window->show();
    if (panel->wanted()) panel->setFocus();
    window_->hide();
    retired_ = std::exchange(window_, std::move(window));
}

int run_lesson_window(const std::string& text, engine::ConverterSettings settings, LessonStart start,
                      const PrepareWindow& prepare) {
    const LessonWindow shown(text, settings, start, prepare);
    return QApplication::exec();
}

}  // namespace lesson
