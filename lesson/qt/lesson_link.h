// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "engine/converter_settings.h"

namespace explain::qt {
class ExplanationWindow;
}  // namespace explain::qt

namespace lesson {

class LessonPanel;

// Puts a lesson panel into the explanation window and keeps the two in step: the
// window shows what the lesson has reached, its stream started where the lesson
// starts it, its question in sight; a new text or setting during a lesson under
// way is offered in the panel as a new lesson, started if the user takes it, and
// gone back to the lesson's own text and settings if not.
class LessonLink : public QObject {
    Q_OBJECT

public:
    explicit LessonLink(explain::qt::ExplanationWindow& window);

    LessonPanel* panel() const { return panel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_lesson();
    void bring_asked_into_view();
    void conversion_changed();
    void remember_conversion();

    explain::qt::ExplanationWindow& window_;
    LessonPanel* panel_;
    // The text and settings the lesson was made from, to go back to.
    QString text_;
    engine::ConverterSettings settings_;
};

// Adds the lesson to a window; the link lives as long as the window.
LessonPanel* add_lesson(explain::qt::ExplanationWindow& window);

}  // namespace lesson
