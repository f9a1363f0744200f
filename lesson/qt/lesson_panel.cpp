// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_panel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOptionFocusRect>
#include <QTextEdit>
#include <QVBoxLayout>

#include "explain/qt/cell_text.h"
#include "explain/qt/message_text.h"

namespace lesson {

using explain::qt::message_text;
using explain::qt::Reveal;

namespace {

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
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setObjectName(name);
    return label;
}

// A box the user types into, which keeps every key for itself; a text shown to be
// read and selected is none.
bool takes_typing(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(widget)) return !box->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return !text->isReadOnly();
    return false;
}

}  // namespace

LessonPanel::LessonPanel(QWidget* parent)
    : QFrame(parent),
      step_mode_(new QCheckBox(tr("1 ステップずつ表示"), this)),
      predict_mode_(new QCheckBox(tr("予想モード"), this)),
      threshold_mode_(new QCheckBox(tr("しきい値も自分で求める"), this)),
      asked_cycles_(new QSpinBox(this)),
      last_bit_start_(new QCheckBox(tr("メインウィンドウと同じ始め方"), this)),
      back_(lesson_button(tr("戻る"), tr("戻る"), QStringLiteral("←"), this)),
      next_(lesson_button(tr("次へ"), tr("次へ"), QStringLiteral("→"), this)),
      one_(lesson_button(QStringLiteral("1"), tr("答え 1"), QStringLiteral("1"), this)),
      zero_(lesson_button(QStringLiteral("0"), tr("答え 0"), QStringLiteral("0"), this)),
      score_(announced_label(QStringLiteral("lesson_score"), this)),
      sentence_(announced_label(QStringLiteral("lesson_sentence"), this)),
      question_(announced_label(QStringLiteral("lesson_question"), this)),
      summary_(announced_label(QStringLiteral("lesson_summary"), this)),
      threshold_row_(new QWidget(this)),
      threshold_box_(new QLineEdit(threshold_row_)),
      threshold_button_(new QPushButton(tr("しきい値を答える"), threshold_row_)),
      offer_(new QFrame(this)),
      offer_text_(announced_label(QStringLiteral("lesson_offer"), offer_)),
      take_offer_(new QPushButton(tr("新しいレッスンを始める"), offer_)),
      decline_offer_(new QPushButton(tr("今のレッスンを続ける"), offer_)) {
    setObjectName(QStringLiteral("lesson_panel"));
    setAccessibleName(tr("レッスン"));
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    score_->setMinimumHeight(0);
    score_->setWordWrap(false);
    threshold_mode_->setObjectName(QStringLiteral("lesson_threshold_mode"));
    threshold_mode_->setAccessibleDescription(tr(
        "予想モードで、比較のしきい値を試行コードから求めて入れてもらってから、ビットを答えてもらいます。"));
    asked_cycles_->setObjectName(QStringLiteral("lesson_asked_cycles"));
    asked_cycles_->setRange(1, engine::ConverterSettings::kMaxCycles);
    asked_cycles_->setValue(kDefaultAskedCycles);
    // A number typed counts once it is whole: Enter, or the focus leaving the box.
    asked_cycles_->setKeyboardTracking(false);
    asked_cycles_->setAccessibleName(tr("質問するサイクル数"));
    asked_cycles_->setToolTip(tr("これより後のサイクルは、最後に計算した値を表に示します"));
    last_bit_start_->setObjectName(QStringLiteral("lesson_last_bit_start"));
    last_bit_start_->setAccessibleName(
        tr("ΔΣ型を逐次比較コードの最後のビットから始める (メインウィンドウと同じ)"));
    last_bit_start_->setToolTip(
        tr("オフのときは、実際の変調器と同じくリセット (積分器 0、最初のビットの前の帰還なし) から始めます"));
    threshold_box_->setObjectName(QStringLiteral("lesson_threshold"));
    threshold_box_->setAccessibleName(tr("しきい値の答え"));
    threshold_box_->setPlaceholderText(tr("例：3/8"));
    threshold_button_->setAccessibleDescription(tr("キー：Enter"));
    offer_->setObjectName(QStringLiteral("lesson_offer_frame"));
    offer_->setFrameShape(QFrame::StyledPanel);
    take_offer_->setObjectName(QStringLiteral("lesson_take_offer"));
    decline_offer_->setObjectName(QStringLiteral("lesson_decline_offer"));
    lay_out();
    connect_controls();
    bind_keys();
    show_state();
}

void LessonPanel::lay_out() {
    // Three short rows rather than one long one, so that a zoomed panel still fits
    // a narrow window: the modes, the moves and answers, the teacher's choices.
    auto* modes = new QHBoxLayout;
    for (QWidget* mode : {static_cast<QWidget*>(step_mode_), static_cast<QWidget*>(predict_mode_),
                          static_cast<QWidget*>(threshold_mode_)})
        modes->addWidget(mode);
    modes->addStretch();
    auto* controls = new QHBoxLayout;
    for (QPushButton* control : {back_, next_, one_, zero_}) controls->addWidget(control);
    controls->addWidget(score_);
    controls->addStretch();
    auto* choices = new QHBoxLayout;
    auto* asked_label = new QLabel(tr("質問するサイクル数："), this);
    asked_label->setBuddy(asked_cycles_);
    choices->addWidget(asked_label);
    choices->addWidget(asked_cycles_);
    choices->addWidget(last_bit_start_);
    choices->addStretch();
    auto* threshold = new QHBoxLayout(threshold_row_);
    threshold->setContentsMargins(0, 0, 0, 0);
    auto* threshold_label = new QLabel(tr("しきい値："), threshold_row_);
    threshold_label->setBuddy(threshold_box_);
    threshold->addWidget(threshold_label);
    threshold->addWidget(threshold_box_, 1);
    threshold->addWidget(threshold_button_);
    auto* offer = new QVBoxLayout(offer_);
    offer->addWidget(offer_text_);
    auto* offer_buttons = new QHBoxLayout;
    offer_buttons->addWidget(take_offer_);
    offer_buttons->addWidget(decline_offer_);
    offer_buttons->addStretch();
    offer->addLayout(offer_buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modes);
    layout->addLayout(controls);
    layout->addLayout(choices);
    layout->addWidget(offer_);
    layout->addWidget(sentence_);
    layout->addWidget(question_);
    layout->addWidget(threshold_row_);
    layout->addWidget(summary_);
}

void LessonPanel::connect_controls() {
    connect(step_mode_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            start(predict_mode_->isChecked());
        else
            stop();
    });
    const auto restart_unless_stopped = [this] {
        if (wanted()) restart();
    };
    connect(predict_mode_, &QCheckBox::toggled, this, [this, restart_unless_stopped](bool on) {
        if (!under_way()) {
            start(on);
            return;
        }
        propose(restart_unless_stopped, [this, on] {
            const QSignalBlocker blocker(predict_mode_);
            predict_mode_->setChecked(!on);
        });
    });
    // The level changes the open question at once; no answer is lost, so nothing asks first.
    connect(threshold_mode_, &QCheckBox::toggled, this, [this](bool on) {
        if (!lesson_) return;
        lesson_->keep_threshold_back(on);
        show_state();
        show_threshold_question();
        emit lessonChanged();
    });
    connect(asked_cycles_, &QSpinBox::valueChanged, this, [this, restart_unless_stopped](int asked) {
        const int before = lesson_ ? lesson_->plan().asked_cycles() : asked;
        propose(restart_unless_stopped, [this, before] {
            const QSignalBlocker blocker(asked_cycles_);
            asked_cycles_->setValue(before);
        });
    });
    connect(last_bit_start_, &QCheckBox::toggled, this, [this, restart_unless_stopped](bool on) {
        propose(restart_unless_stopped, [this, on] {
            const QSignalBlocker blocker(last_bit_start_);
            last_bit_start_->setChecked(!on);
        });
    });
    connect(back_, &QPushButton::clicked, this, &LessonPanel::back);
    connect(next_, &QPushButton::clicked, this, &LessonPanel::next);
    connect(one_, &QPushButton::clicked, this, [this] { answer(true); });
    connect(zero_, &QPushButton::clicked, this, [this] { answer(false); });
    const auto typed = [this] { answer_threshold(threshold_box_->text()); };
    connect(threshold_box_, &QLineEdit::returnPressed, this, typed);
    connect(threshold_button_, &QPushButton::clicked, this, typed);
    connect(take_offer_, &QPushButton::clicked, this, &LessonPanel::take_offer);
    connect(decline_offer_, &QPushButton::clicked, this, &LessonPanel::decline_offer);
}

void LessonPanel::bind_keys() {
    const auto bind = [this](Qt::Key key, Qt::ShortcutContext context, auto action) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(context);
        connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    // Inside the panel only: elsewhere the arrows move in tables and text.
    bind(Qt::Key_Left, Qt::WidgetWithChildrenShortcut, [this] { back(); });
    bind(Qt::Key_Right, Qt::WidgetWithChildrenShortcut, [this] { next(); });
    // Anywhere in the window, so that a click into a section's text or a table
    // keeps the lesson answering; a box being typed into keeps them.
    for (QShortcut* shortcut : {bind(Qt::Key_1, Qt::WindowShortcut, [this] { answer(true); }),
                                bind(Qt::Key_0, Qt::WindowShortcut, [this] { answer(false); }),
                                bind(Qt::Key_Return, Qt::WindowShortcut, [this] { next(); }),
                                bind(Qt::Key_Enter, Qt::WindowShortcut, [this] { next(); })})
        connect(qApp, &QApplication::focusChanged, shortcut,
                [shortcut](QWidget*, QWidget* now) { shortcut->setEnabled(!takes_typing(now)); });
}

void LessonPanel::set_trace(const engine::ConversionTrace& trace) {
    trace_ = trace;
    // A lesson asked for before any text read as a number starts on the first that does.
    if (wanted()) restart();
}

void LessonPanel::start(bool predict) {
    {
        const QSignalBlocker step_blocker(step_mode_);
        const QSignalBlocker predict_blocker(predict_mode_);
        step_mode_->setChecked(true);
        predict_mode_->setChecked(predict);
    }
    if (trace_)
        lesson_.emplace(lesson::make_lesson_plan(*trace_, asked_cycles_->value()), predict,
                        threshold_mode_->isChecked());
    show_state();
    show_threshold_question();
    emit lessonChanged();
}

void LessonPanel::restart() { start(predict_mode_->isChecked()); }

bool LessonPanel::under_way() const { return lesson_ && lesson_->begun() && !lesson_->finished(); }

engine::StreamStart LessonPanel::stream_start() const {
    return last_bit_start_->isChecked() ? engine::StreamStart::last_bit : engine::StreamStart::reset;
}

void LessonPanel::propose(std::function<void()> apply, std::function<void()> undo) {
    if (!under_way()) {
        apply();
        return;
    }
    offered_.push_back(std::move(apply));
    undo_.push_back(std::move(undo));
    show_state();
}

std::vector<QWidget*> LessonPanel::kept_in_view() const {
    return {offer_, sentence_, question_, threshold_row_};
}

void LessonPanel::keep_focus_from_offer() {
    // The offer's buttons go with it: the lesson keeps the focus rather than a box
    // further on, which would take the keys 1 and 0 for itself.
    const QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && offer_->isAncestorOf(focus)) setFocus();
}

bool LessonPanel::offering() const { return !offered_.empty(); }

void LessonPanel::take_offer() {
    keep_focus_from_offer();
    const std::vector<std::function<void()>> offered = std::exchange(offered_, {});
    undo_.clear();
    for (const std::function<void()>& apply : offered) apply();
    show_state();
}

void LessonPanel::decline_offer() {
    keep_focus_from_offer();
    const std::vector<std::function<void()>> undo = std::exchange(undo_, {});
    offered_.clear();
    for (auto change = undo.rbegin(); change != undo.rend(); ++change) (*change)();
    show_state();
}

void LessonPanel::stop() {
    {
        const QSignalBlocker step_blocker(step_mode_);
        step_mode_->setChecked(false);
    }
    lesson_.reset();
    // With no lesson to keep, what was offered holds.
    if (offering()) take_offer();
    show_state();
    emit lessonChanged();
}

void LessonPanel::follow_in_tab_order(QWidget* before) {
    for (QWidget* next : {static_cast<QWidget*>(this), static_cast<QWidget*>(step_mode_),
                          static_cast<QWidget*>(predict_mode_), static_cast<QWidget*>(threshold_mode_),
                          static_cast<QWidget*>(back_), static_cast<QWidget*>(next_),
                          static_cast<QWidget*>(one_), static_cast<QWidget*>(zero_),
                          static_cast<QWidget*>(asked_cycles_), static_cast<QWidget*>(last_bit_start_),
                          static_cast<QWidget*>(take_offer_), static_cast<QWidget*>(decline_offer_),
                          static_cast<QWidget*>(threshold_box_), static_cast<QWidget*>(threshold_button_)}) {
        setTabOrder(before, next);
        before = next;
    }
}

Reveal LessonPanel::reveal() const {
    if (!trace_) return {};
    if (!lesson_) return Reveal::everything(*trace_);
    // At the end the cycles not asked are shown worked.
    const int cycles =
        lesson_->finished() ? static_cast<int>(trace_->cycles.size()) : lesson_->shown_cycles();
    Reveal shown{lesson_->shown_comparisons(), cycles, Reveal::Current::none};
    shown.asking = lesson_->asking();
    shown.threshold_hidden = lesson_->hides_threshold();
    // The cycles shown worked at the end are none of the lesson's decisions.
    const bool worked = lesson_->finished() && cycles > lesson_->shown_cycles();
    if (worked)
        shown.current = Reveal::Current::none;
    else if (shown.cycles > 0)
        shown.current = Reveal::Current::cycle;
    else if (shown.sar_steps > 0)
        shown.current = Reveal::Current::sar_step;
    return shown;
}

bool LessonPanel::wanted() const { return step_mode_->isChecked(); }

bool LessonPanel::next() {
    if (!lesson_) return false;
    if (lesson_->awaiting_threshold()) {
        remind_of_threshold();
        return false;
    }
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

void LessonPanel::remind_of_threshold() {
    // Said aloud too, so that a student who cannot see the box knows why nothing moved.
    announce(question_, tr("先にしきい値を答えてください。%1").arg(written(lesson_->question_text())));
}

bool LessonPanel::answer(bool bit) {
    if (lesson_ && lesson_->awaiting_threshold()) {
        remind_of_threshold();
        return false;
    }
    if (!lesson_ || !lesson_->answer(bit)) return false;
    show_state();
    show_threshold_question();
    emit lessonChanged();
    return true;
}

bool LessonPanel::answer_threshold(const QString& typed) {
    if (!lesson_ || !lesson_->awaiting_threshold()) return false;
    // Digits and the slash typed full width by an input method read as ASCII.
    const QString plain = typed.normalized(QString::NormalizationForm_KC).trimmed();
    if (!lesson_->answer_threshold(plain.toStdString()).has_value()) {
        announce(question_, tr("分数 (例：3/8) か小数 (例：0.375) で入れてください。%1")
                                .arg(written(lesson_->question_text())));
        return false;
    }
    const bool typing = threshold_box_->hasFocus();
    threshold_box_->clear();
    show_state();
    // The bit comes next: the keys 1 and 0 answer it, which the box would keep.
    if (typing) setFocus();
    emit lessonChanged();
    return true;
}

void LessonPanel::show_threshold_question() {
    if (!lesson_ || !lesson_->awaiting_threshold()) return;
    // Typing goes into the box at once when the lesson holds the focus.
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus == this || isAncestorOf(focus)) threshold_box_->setFocus();
}

void LessonPanel::show_state() {
    const bool on = lesson_.has_value();
    const bool predicting = on && lesson_->predicting();
    back_->setVisible(on);
    next_->setVisible(on);
    one_->setVisible(predicting);
    zero_->setVisible(predicting);
    score_->setVisible(predicting);
    threshold_mode_->setEnabled(predict_mode_->isChecked());
    sentence_->setVisible(wanted());
    for (QLabel* label : {question_, summary_}) label->setVisible(on);
    threshold_row_->setVisible(on && lesson_->awaiting_threshold());
    offer_->setVisible(offering());
    announce(offer_text_, offering()
                              ? tr("入力や設定が変わりました。新しいレッスンを始めると、最初からになります。"
                                   "今のレッスンを続けると、元の入力と設定に戻ります。")
                              : QString());
    if (!on) {
        for (QLabel* label : {question_, summary_, score_}) label->clear();
        sentence_->setPalette(QPalette());
        announce(sentence_, wanted() ? message_text(waiting_text()) : QString());
        return;
    }
    announce(sentence_, written(lesson_->shown_text()));
    // The colour goes with the ○ or × the verdict starts with, never alone.
    const std::optional<bool> verdict = lesson_->shown_verdict();
    // By palette, not by style sheet, so that the sentence keeps the window's font.
    QPalette colour;
    if (verdict)
        colour.setColor(QPalette::WindowText, *verdict ? QColor(0x00, 0x64, 0x00) : QColor(0xc0, 0x00, 0x00));
    sentence_->setPalette(colour);
    announce(question_, written(lesson_->question_text()));
    if (predicting) announce(score_, written(lesson_->score_text()));
    announce(summary_, written(lesson_->summary_text()));
}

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
    option.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void LessonPanel::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void LessonPanel::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

}  // namespace lesson
