// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <functional>
#include <optional>

#include "engine/conversion_trace.h"
#include "explain/qt/reveal.h"
#include "lesson/lesson_state.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace lesson {

// The lesson under the explanation window's tables: 「1 ステップずつ表示」 walks through the
// conversion one decision at a time with 戻る and 次へ (Left and Right), and
// 「予想モード」 asks for each bit first (1 and 0); 「しきい値も自分で求める」 keeps each
// comparison's threshold back until the answer. The keys work wherever the focus
// is inside the panel. Each sentence and verdict is announced to assistive
// technology as it appears.
class LessonPanel : public QFrame {
    Q_OBJECT

public:
    explicit LessonPanel(QWidget* parent = nullptr);

    // The conversion the window now shows. A lesson under way starts again on it.
    void set_trace(const engine::ConversionTrace& trace);
    // Turns the lesson on (step mode, or predict mode) or off.
    void start(bool predict);
    void stop();

    // Whether the lesson is on: under way, or waiting for a text that reads as a number.
    bool wanted() const;
    // The lesson, or nothing when the window shows everything at once.
    const LessonState* lesson() const { return lesson_ ? &*lesson_ : nullptr; }

    // Puts the panel and its controls next in the Tab order after the given widget.
    void follow_in_tab_order(QWidget* before);

    // What the window may show: everything without a lesson, nothing while one waits
    // for a number, else the decisions shown so far with the current one highlighted.
    explain::qt::Reveal reveal() const;

    // Whether the conversion may change now: true with no lesson under way, else
    // the user's answer to 「新しいレッスンを始めますか?」.
    bool agree_to_new_lesson();
    // Replaces the question box, so that tests can answer it.
    void set_confirmation(std::function<bool(QWidget*)> confirm) { confirm_ = std::move(confirm); }

    bool next();
    bool back();
    bool answer(bool bit);

    // Numbers in the sentences as a student reads them (授業用表示): inputs and
    // integrators at four decimals, thresholds as far as tells them from the input.
    // Off, they are written as the explanation's short form.
    void set_reading(bool reading);

signals:
    // Something else is shown: the lesson started, stopped, or moved.
    void lessonChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void restart();
    void show_state();
    void announce(QLabel* label, const QString& text);
    QString written(const explain::Message& message) const;

    QCheckBox* step_mode_;
    QCheckBox* predict_mode_;
    QCheckBox* threshold_mode_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* one_;
    QPushButton* zero_;
    QLabel* score_;
    QLabel* sentence_;
    QLabel* question_;
    QLabel* summary_;

    std::optional<engine::ConversionTrace> trace_;
    std::optional<LessonState> lesson_;
    std::function<bool(QWidget*)> confirm_;
    bool reading_ = false;
};

}  // namespace lesson
