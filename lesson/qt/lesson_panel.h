// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <functional>
#include <optional>
#include <vector>

#include "engine/conversion_trace.h"
#include "explain/qt/reveal.h"
#include "lesson/lesson_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace lesson {

// The lesson under the explanation window's tables: 「1 ステップずつ表示」 walks through the
// conversion one decision at a time with 戻る and 次へ (Left and Right inside the
// panel, Enter anywhere in the window), and 「予想モード」 asks for each bit first (1 and
// 0, anywhere in the window); 「しきい値も自分で求める」 asks each comparison's threshold
// first, typed into the panel's box. Only a text box that holds the focus keeps
// those keys for itself. The teacher chooses how many cycles are asked; the rest
// are shown worked at the end. The stream starts from reset unless 「メインウィンドウと
// 同じ始め方」 asks for the main window's start. A change of a setting, or of the
// window's text (propose), while a lesson is under way offers a new lesson inside
// the panel and keeps the lesson as it is until the user chooses. Each sentence and
// verdict is announced to assistive technology as it appears.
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

    // Whether a lesson is under way: begun and not finished.
    bool under_way() const;
    // Where the lesson's stream starts, by the panel's setting.
    engine::StreamStart stream_start() const;
    // A change that would start the lesson again: applied at once with no lesson
    // under way, else offered inside the panel; taken, it is applied, and declined,
    // undone. Changes offered together are taken or undone together.
    void propose(std::function<void()> apply, std::function<void()> undo);
    // Whether a new lesson is offered now; and the user's choice.
    bool offering() const;
    void take_offer();
    void decline_offer();

    // The question, the verdict and what they need, which must be seen whole.
    std::vector<QWidget*> kept_in_view() const;

    QSpinBox* asked_cycles_box() const { return asked_cycles_; }
    QCheckBox* last_bit_start_box() const { return last_bit_start_; }

    bool next();
    bool back();
    bool answer(bool bit);
    // Marks the threshold typed for the comparison that asks for it; false when
    // none asks or the text is neither a fraction nor a decimal.
    bool answer_threshold(const QString& typed);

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
    void lay_out();
    void connect_controls();
    void bind_keys();
    void restart();
    void show_state();
    void show_threshold_question();
    void keep_focus_from_offer();
    void remind_of_threshold();
    void announce(QLabel* label, const QString& text);
    QString written(const explain::Message& message) const;

    QCheckBox* step_mode_;
    QCheckBox* predict_mode_;
    QCheckBox* threshold_mode_;
    QSpinBox* asked_cycles_;
    QCheckBox* last_bit_start_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* one_;
    QPushButton* zero_;
    QLabel* score_;
    QLabel* sentence_;
    QLabel* question_;
    QLabel* summary_;
    QWidget* threshold_row_;
    QLineEdit* threshold_box_;
    QPushButton* threshold_button_;
    QFrame* offer_;
    QLabel* offer_text_;
    QPushButton* take_offer_;
    QPushButton* decline_offer_;

    std::optional<engine::ConversionTrace> trace_;
    std::optional<LessonState> lesson_;
    // The changes offered and how to undo them, in the order they came.
    std::vector<std::function<void()>> offered_;
    std::vector<std::function<void()>> undo_;
    bool reading_ = false;
};

}  // namespace lesson
