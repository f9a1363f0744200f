// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

#include "explain/qt/cell_text.h"
#include "explain/qt/message_text.h"

namespace lesson {

using explain::qt::message_text;
using explain::qt::Reveal;

namespace {

// Yes alone starts a new lesson; No, or closing the box, leaves the present one as it is.
bool ask_for_new_lesson(QWidget* parent) {
    return QMessageBox::question(parent, LessonPanel::tr("レッスン"),
                                 LessonPanel::tr("入力や設定が変わると、レッスンは最初からになります。"
                                                 "新しいレッスンを始めますか？")) == QMessageBox::Yes;
}

// The key appears here only as a hint, in the tooltip and the accessible description; the
// constructor binds the shortcut itself. The accessible name is given apart from the text because
// a bare "1" or "0" would not say that the button is an answer.
QPushButton* lesson_button(const QString& text, const QString& name, const QString& key, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(name);
    button->setAccessibleDescription(LessonPanel::tr("キー：%1").arg(key));
    button->setToolTip(key);
    return button;
}

// Room for two lines whatever it says, so that a step changes no layout and
// repaints only the panel and the rows it reveals.
QLabel* announced_label(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Qt would otherwise guess the format from the content and could take a "<" in a sentence for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setObjectName(name);
    return label;
}

}  // namespace

// Buttons and keys lead into the same next, back and answer methods, so a click and a key press
// have the same effect.
LessonPanel::LessonPanel(QWidget* parent)
    : QFrame(parent),
      step_mode_(new QCheckBox(tr("1 ステップずつ表示"), this)),
      predict_mode_(new QCheckBox(tr("予想モード"), this)),
      threshold_mode_(new QCheckBox(tr("しきい値も自分で求める"), this)),
      back_(lesson_button(tr("戻る"), tr("戻る"), QStringLiteral("←"), this)),
      next_(lesson_button(tr("次へ"), tr("次へ"), QStringLiteral("→"), this)),
      one_(lesson_button(QStringLiteral("1"), tr("答え 1"), QStringLiteral("1"), this)),
      zero_(lesson_button(QStringLiteral("0"), tr("答え 0"), QStringLiteral("0"), this)),
      score_(announced_label(QStringLiteral("lesson_score"), this)),
      sentence_(announced_label(QStringLiteral("lesson_sentence"), this)),
      question_(announced_label(QStringLiteral("lesson_question"), this)),
      summary_(announced_label(QStringLiteral("lesson_summary"), this)),
      confirm_(ask_for_new_lesson) {
    setObjectName(QStringLiteral("lesson_panel"));
    setAccessibleName(tr("レッスン"));
    setFrameShape(QFrame::StyledPanel);
    // The panel itself can take the focus by Tab or click, so the lesson's keys work without any
    // one button being focused.
    setFocusPolicy(Qt::StrongFocus);
    // The score stands on one line in the row of controls, so the two-line height and the wrapping
    // from announced_label are taken back.
    score_->setMinimumHeight(0);
    score_->setWordWrap(false);
    threshold_mode_->setObjectName(QStringLiteral("lesson_threshold_mode"));
    threshold_mode_->setAccessibleDescription(
        tr("予想モードで、比較のしきい値を見せずに試行コードから求めてもらいます。"));

    auto* controls = new QHBoxLayout;
    for (QWidget* control :
         {static_cast<QWidget*>(step_mode_), static_cast<QWidget*>(predict_mode_),
          static_cast<QWidget*>(threshold_mode_), static_cast<QWidget*>(back_), static_cast<QWidget*>(next_),
          static_cast<QWidget*>(one_), static_cast<QWidget*>(zero_)})
        controls->addWidget(control);
    controls->addWidget(score_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(sentence_);
    layout->addWidget(question_);
    layout->addWidget(summary_);

    // toggled also fires when code sets the box, so start and stop block the box's signals while
    // they change it; otherwise this handler would run them a second time.
    connect(step_mode_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            start(predict_mode_->isChecked());
        else
            stop();
    });
    connect(predict_mode_, &QCheckBox::toggled, this, [this](bool on) {
        // The box has already changed when this runs. If the user declines, it is set back, with
        // its signals blocked so that the reversal does not come here and ask again.
        if (!agree_to_new_lesson()) {
            const QSignalBlocker blocker(predict_mode_);
            predict_mode_->setChecked(!on);
            return;
        }
        // start ticks the step box as well, so choosing predict mode is enough to begin a lesson.
        start(on);
    });
    // The level changes the open question at once; no answer is lost, so nothing asks first.
    connect(threshold_mode_, &QCheckBox::toggled, this, [this](bool on) {
        // Without a lesson the box needs no action: the next start reads its state.
        if (!lesson_) return;
        lesson_->keep_threshold_back(on);
        show_state();
        emit lessonChanged();
    });
    connect(back_, &QPushButton::clicked, this, &LessonPanel::back);
    connect(next_, &QPushButton::clicked, this, &LessonPanel::next);
    connect(one_, &QPushButton::clicked, this, [this] { answer(true); });
    connect(zero_, &QPushButton::clicked, this, [this] { answer(false); });

    // Anywhere inside the panel, so that a focused button or box still steps.
    const auto bind = [this](Qt::Key key, auto action) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // Qt's default context is the whole window, where 1 and 0 would also be taken while the
        // user types a number into the input box.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(Qt::Key_Left, [this] { back(); });
    bind(Qt::Key_Right, [this] { next(); });
    bind(Qt::Key_1, [this] { answer(true); });
    bind(Qt::Key_0, [this] { answer(false); });

    // Brings the new widgets into the state without a lesson: buttons, question, summary and score
    // hidden. It needs every widget to exist, so it comes last.
    show_state();
}

// Keeps a copy, from which later starts make their plan. With the step box ticked, a lesson under
// way is replaced and its answers are dropped, so a caller that wants the user's consent must call
// agree_to_new_lesson first.
void LessonPanel::set_trace(const engine::ConversionTrace& trace) {
    trace_ = trace;
    // A lesson asked for before any text read as a number starts on the first that does.
    if (wanted()) restart();
}

// Also serves as restart: emplace discards the lesson under way and makes one with nothing carried
// over but the modes. Without a trace no lesson is made, yet the step box stays ticked, and
// set_trace starts the lesson once a conversion arrives.
void LessonPanel::start(bool predict) {
    {
        const QSignalBlocker step_blocker(step_mode_);
        const QSignalBlocker predict_blocker(predict_mode_);
        step_mode_->setChecked(true);
        predict_mode_->setChecked(predict);
    }
    if (trace_) lesson_.emplace(lesson::make_lesson_plan(*trace_), predict, threshold_mode_->isChecked());
    show_state();
    emit lessonChanged();
}

void LessonPanel::restart() { start(predict_mode_->isChecked()); }

// The predict box keeps its state, so ticking the step box again starts in the same mode. A lesson
// exists only while the step box is ticked; resetting it here keeps that true.
void LessonPanel::stop() {
    {
        const QSignalBlocker step_blocker(step_mode_);
        step_mode_->setChecked(false);
    }
    lesson_.reset();
    show_state();
    emit lessonChanged();
}

void LessonPanel::follow_in_tab_order(QWidget* before) {
    for (QWidget* next : {static_cast<QWidget*>(this), static_cast<QWidget*>(step_mode_),
                          static_cast<QWidget*>(predict_mode_), static_cast<QWidget*>(threshold_mode_),
                          static_cast<QWidget*>(back_), static_cast<QWidget*>(next_),
                          static_cast<QWidget*>(one_), static_cast<QWidget*>(zero_)}) {
        // Each widget is placed right after the one before it, so the order of this list is the
        // order of Tab. Buttons hidden at the moment are linked too, and Tab skips them until they
        // show.
        setTabOrder(before, next);
        before = next;
    }
}

Reveal LessonPanel::reveal() const {
    if (!trace_) return {};
    if (!lesson_) return Reveal::everything(*trace_);
    Reveal shown{lesson_->shown_comparisons(), lesson_->shown_cycles(), Reveal::Current::none};
    shown.asking = lesson_->awaiting_answer();
    shown.threshold_hidden = lesson_->hides_threshold();
    // Cycles are tested first because the comparison count may still be above zero once cycles are
    // shown: with 8 comparisons and 1 cycle, the cycle is the current decision. With both at zero,
    // nothing is highlighted.
    if (shown.cycles > 0)
        shown.current = Reveal::Current::cycle;
    else if (shown.sar_steps > 0)
        shown.current = Reveal::Current::sar_step;
    return shown;
}

bool LessonPanel::wanted() const { return step_mode_->isChecked(); }

bool LessonPanel::agree_to_new_lesson() {
    // Before the first decision and after the last there is no progress to lose, so the question
    // is left out.
    if (!lesson_ || lesson_->shown() == 0 || lesson_->finished()) return true;
    return confirm_(this);
}

// Returns whether the lesson moved. While a prediction is open it does not move and emits nothing;
// the reminder stays in the question label until show_state next writes the question there.
bool LessonPanel::next() {
    if (!lesson_) return false;
    if (lesson_->awaiting_answer()) {
        // Said aloud too, so that a student who cannot see the buttons knows why nothing moved.
        announce(question_,
                 tr("先に「1」か「0」で答えてください。%1").arg(written(lesson_->question_text())));
        return false;
    }
    if (!lesson_->next()) return false;
    show_state();
    emit lessonChanged();
    return true;
}

bool LessonPanel::back() {
    if (!lesson_ || !lesson_->back()) return false;
    show_state();
    emit lessonChanged();
    return true;
}

// The keys 1 and 0 stay bound even while their buttons are hidden, so LessonState decides whether
// an answer is taken; one it refuses changes nothing and emits nothing.
bool LessonPanel::answer(bool bit) {
    if (!lesson_ || !lesson_->answer(bit)) return false;
    show_state();
    emit lessonChanged();
    return true;
}

// Derives visibility, texts and colour afresh from the lesson and the boxes, so callers change the
// state first and then call this. It emits nothing itself; those that moved the lesson emit
// lessonChanged afterwards, when the panel is already up to date.
void LessonPanel::show_state() {
    const bool on = lesson_.has_value();
    const bool predicting = on && lesson_->predicting();
    back_->setVisible(on);
    next_->setVisible(on);
    one_->setVisible(predicting);
    zero_->setVisible(predicting);
    score_->setVisible(predicting);
    // Follows the predict box and not the lesson, so the level can be chosen before a number is
    // there to start on.
    threshold_mode_->setEnabled(predict_mode_->isChecked());
    // Visible even without a lesson while one is wanted, since this label then carries the waiting
    // text.
    sentence_->setVisible(wanted());
    for (QLabel* label : {question_, summary_}) label->setVisible(on);
    if (!on) {
        for (QLabel* label : {question_, summary_, score_}) label->clear();
        // Clears the colour of an earlier verdict, which would otherwise tint the waiting text.
        sentence_->setPalette(QPalette());
        announce(sentence_, wanted() ? message_text(waiting_text()) : QString());
        return;
    }
    announce(sentence_, written(lesson_->shown() == 0 ? lesson_->guidance_text() : lesson_->current_text()));
    // The colour goes with the ○ or × the verdict starts with, never alone.
    const std::optional<bool> verdict = lesson_->current_verdict();
    // By palette, not by style sheet, so that the sentence keeps the window's font.
    QPalette colour;
    if (verdict)
        colour.setColor(QPalette::WindowText, *verdict ? QColor(0x00, 0x64, 0x00) : QColor(0xc0, 0x00, 0x00));
    sentence_->setPalette(colour);
    announce(question_, written(lesson_->question_text()));
    if (predicting) announce(score_, written(lesson_->score_text()));
    announce(summary_, written(lesson_->summary_text()));
}

// Only the writing of the numbers changes, not what is revealed, so the labels are rewritten
// without lessonChanged.
void LessonPanel::set_reading(bool reading) {
    if (reading == reading_) return;
    reading_ = reading;
    show_state();
}

QString LessonPanel::written(const explain::Message& message) const {
    return reading_ ? explain::qt::cell_text(message, explain::qt::CellDigits::reading)
                    : message_text(message);
}

void LessonPanel::announce(QLabel* label, const QString& text) {
    // show_state passes its labels through here at every step; without this test an unchanged
    // sentence could be read out again.
    if (label->text() == text) return;
    // A label tells assistive technology itself that its name, its text, changed;
    // screen readers read it out then.
    label->setText(text);
}

void LessonPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!hasFocus()) return;
    // The keys act on the lesson: show that it holds the focus.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Two pixels in from each edge, so that the focus mark lies inside the frame: a panel of 400
    // by 100 gets one of 396 by 96.
    option.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void LessonPanel::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // paintEvent draws the mark only with the focus, so gaining it, like losing it below, needs a
    // repaint.
    update();
}

void LessonPanel::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

}  // namespace lesson
