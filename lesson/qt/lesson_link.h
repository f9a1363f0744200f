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
// window shows what the lesson has reached, and a new text or setting during a
// lesson under way asks first, starting a new lesson if the user agrees and going
// back to the lesson's own text and settings if not.
class LessonLink : public QObject {
    Q_OBJECT

public:
    explicit LessonLink(explain::qt::ExplanationWindow& window);

    LessonPanel* panel() const { return panel_; }

private:
    void show_lesson();
    void conversion_changed();
    void remember_conversion();

    explain::qt::ExplanationWindow& window_;
    LessonPanel* panel_;
    // The text and settings the lesson was made from, to go back to.
    QString text_;
    engine::ConverterSettings settings_;
    bool restoring_ = false;
};

// Adds the lesson to a window; the link lives as long as the window.
LessonPanel* add_lesson(explain::qt::ExplanationWindow& window);

}  // namespace lesson
