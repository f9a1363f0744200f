// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/qt/lesson_panel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "engine/conversion_trace.h"
#include "explain/qt/message_text.h"
#include "language/qt/spoken_language.h"
#include "support/modal_answer.h"

namespace {

using lesson::LessonPanel;

// Drives a real LessonPanel on screen, mostly by key presses, and reads back its labels, its
// accessible texts and the reveal that tells the window how much to show. SetUp gives each test a
// fresh panel with the trace of 0.3 but no lesson, shown, active and focused, since the keys go to
// whichever widget has the focus. A lesson begins with start or a tick box, and set_trace replaces
// one under way; agree_to_new_lesson is the separate question whether it may be dropped.
class LessonPanelTest : public testing::Test {
protected:
    void SetUp() override {
        panel_.set_trace(engine::trace_conversion(0.3f));
        panel_.show();
        QApplication::setActiveWindow(&panel_);
        // Activation arrives asynchronously; without the wait no widget might have the focus when
        // the first key is sent. A failed assertion here also skips the test's body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel_));
        panel_.setFocus();
    }

    // Labels are found by object name. The name must exist, as the result is used without a null
    // check.
    QString label(const char* name) const { return panel_.findChild<QLabel*>(name)->text(); }
    // Compares the visible text exactly and returns null when no button carries it.
    QPushButton* button(const QString& text) const {
        for (QPushButton* button : panel_.findChildren<QPushButton*>())
            if (button->text() == text) return button;
        return nullptr;
    }
    // Sent to the focused widget, not to the panel, so a test can move the focus and see whether
    // the keys still work.
    void key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    std::string step_text(int index) const {
        return explain::plain_text(panel_.lesson()->plan().steps[static_cast<std::size_t>(index)].sentence);
    }

    LessonPanel panel_;
};

TEST_F(LessonPanelTest, StepModeMovesOneDecisionPerArrowKey) {
    // Without a lesson the reveal holds nothing back.
    EXPECT_TRUE(panel_.reveal().shows_everything(engine::trace_conversion(0.3f))) << "no lesson yet";
    panel_.start(false);
    using Current = explain::qt::Reveal::Current;
    // The presses add up from row to row: 1 + 7 = 8 comparisons, then 1 + 29 = 30 cycles. The last
    // row presses once more past the end and changes nothing.
    const struct {
        int presses;
        int sar_steps;
        int cycles;
        Current current;
    } reveals[] = {{0, 0, 0, Current::none},  {1, 1, 0, Current::sar_step}, {7, 8, 0, Current::sar_step},
                   {1, 8, 1, Current::cycle}, {29, 8, 30, Current::cycle},  {1, 8, 30, Current::cycle}};
    for (const auto& r : reveals) {
        for (int i = 0; i < r.presses; ++i) key(Qt::Key_Right);
        const explain::qt::Reveal reveal = panel_.reveal();
        EXPECT_EQ(reveal.sar_steps, r.sar_steps);
        EXPECT_EQ(reveal.cycles, r.cycles);
        EXPECT_EQ(reveal.current, r.current);
    }
    EXPECT_TRUE(panel_.reveal().shows_everything(panel_.lesson()->plan().trace));
    // Starting again discards the finished lesson and begins at zero, so two presses below show
    // two steps.
    panel_.start(false);
    ASSERT_NE(panel_.lesson(), nullptr);
    // The first tick box in the panel is the one that turns the lesson on and off.
    EXPECT_TRUE(panel_.findChild<QCheckBox*>()->isChecked());
    EXPECT_FALSE(button("1")->isVisible()) << "no answers in step mode";
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(panel_.lesson()->shown(), 2);
    EXPECT_EQ(label("lesson_sentence").toStdString(), step_text(1));
    key(Qt::Key_1);  // not a key of step mode
    EXPECT_EQ(panel_.lesson()->shown(), 2);
    key(Qt::Key_Left);
    EXPECT_EQ(panel_.lesson()->shown(), 1);
    EXPECT_EQ(label("lesson_sentence").toStdString(), step_text(0));

    // The keys still step when a button of the panel holds the focus.
    button("次へ")->setFocus();
    key(Qt::Key_Right);
    EXPECT_EQ(panel_.lesson()->shown(), 2);
}

TEST_F(LessonPanelTest, PredictModeByKeysScoresAndSummarises) {
    panel_.start(true);
    // The reference stays good for the whole test because no new lesson is started in it.
    const lesson::LessonState& lesson = *panel_.lesson();
    EXPECT_EQ(label("lesson_question").toStdString(), explain::plain_text(lesson.plan().steps[0].question));
    key(Qt::Key_Right);
    EXPECT_EQ(lesson.shown(), 0) << "次へ waits for an answer";
    // The refused key puts the reminder in front of the question and keeps the question itself, so
    // the student can still read it.
    EXPECT_EQ(label("lesson_question").toStdString(),
              "先に「1」か「0」で答えてください。" + explain::plain_text(lesson.plan().steps[0].question));

    // Every answer right except step 3 and cycle 1.
    for (int i = 0; i < lesson.total(); ++i) {
        const bool right = lesson.plan().steps[static_cast<std::size_t>(i)].bit;
        // Index 2 is step 3, and index 8, the first after the 8 comparisons, is cycle 1; the
        // summary below must name just these two.
        const bool given = (i == 2 || i == 8) ? !right : right;
        key(given ? Qt::Key_1 : Qt::Key_0);
        ASSERT_EQ(lesson.shown(), i + 1);
        const QString verdict = label("lesson_sentence");
        EXPECT_TRUE(verdict.startsWith(given == right ? "○ 正解" : "× 不正解")) << verdict.toStdString();
        // Green for ○, red for ×: the colour with the sign, never instead of it.
        EXPECT_EQ(panel_.findChild<QLabel*>("lesson_sentence")->palette().color(QPalette::WindowText),
                  QColor(given == right ? "#006400" : "#c00000"));
        EXPECT_TRUE(verdict.endsWith(QString::fromStdString(step_text(i))));
    }
    EXPECT_EQ(label("lesson_score"), "38問中36問正解");
    EXPECT_EQ(label("lesson_summary"), "終了：38問中36問正解。間違えた問題：ステップ 3、サイクル 1");
    EXPECT_EQ(label("lesson_question"), "");

    // Back never loses an answer.
    key(Qt::Key_Left);
    // Two steps back from 38 leave 36 shown. The keys 1 and 0 then meet a step already answered
    // and are refused, so the 36 right answers stay as they were.
    key(Qt::Key_Left);
    key(Qt::Key_1);
    key(Qt::Key_0);
    EXPECT_EQ(lesson.shown(), 36);
    EXPECT_EQ(lesson.correct(), 36);
}

// A screen reader reads a label by its accessible name: it must be the verdict itself.
TEST_F(LessonPanelTest, ControlsAndVerdictsHaveAccessibleNames) {
    panel_.start(true);
    // Step 1 compares 0.3 with 0.5 and decides 0, so this is a wrong answer and gives the longer
    // verdict with both digits.
    key(Qt::Key_1);
    const QString verdict = "× 不正解 (あなたの答え 1、正解 0)：" + QString::fromStdString(step_text(0));
    EXPECT_EQ(label("lesson_sentence"), verdict);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel_.findChild<QLabel*>("lesson_sentence"))
                  ->text(QAccessible::Name),
              verdict);
    for (QPushButton* button : panel_.findChildren<QPushButton*>()) {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->text(QAccessible::Name).isEmpty()) << button->text().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button("1"))->text(QAccessible::Name), "答え 1");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel_)->text(QAccessible::Name), "レッスン");
}

TEST_F(LessonPanelTest, ANewConversionAsksBeforeDroppingALessonUnderWay) {
    int asked = 0;
    bool agree = false;
    // Stands in for the question box. Both variables are captured by reference, so changing agree
    // later changes the next reply, and asked counts every question.
    panel_.set_confirmation([&](QWidget*) {
        ++asked;
        return agree;
    });
    panel_.start(true);
    EXPECT_TRUE(panel_.agree_to_new_lesson()) << "nothing shown yet: nothing to lose";
    EXPECT_EQ(asked, 0);
    // One answer is enough to make the lesson worth asking about.
    key(Qt::Key_0);
    EXPECT_FALSE(panel_.agree_to_new_lesson());
    EXPECT_EQ(asked, 1);
    agree = true;
    ASSERT_TRUE(panel_.agree_to_new_lesson());
    // set_trace does not ask again; it starts a new lesson in the same mode on the new trace, with
    // 4 + 3 = 7 questions.
    panel_.set_trace(engine::trace_conversion(0.4f, {4, 3}));
    ASSERT_NE(panel_.lesson(), nullptr);
    EXPECT_EQ(panel_.lesson()->shown(), 0);
    EXPECT_TRUE(panel_.lesson()->predicting());
    EXPECT_EQ(panel_.lesson()->total(), 7);
    EXPECT_EQ(panel_.lesson()->plan().trace.input_voltage, 0.4f);

    // Switching predict mode off mid-lesson asks too, and keeps the lesson if refused.
    key(Qt::Key_1);
    agree = false;
    // The second tick box switches predict mode. After the refusal it has to return to ticked, or
    // it would disagree with the lesson still running.
    panel_.findChildren<QCheckBox*>().at(1)->click();
    EXPECT_TRUE(panel_.findChildren<QCheckBox*>().at(1)->isChecked());
    EXPECT_EQ(panel_.lesson()->shown(), 1);
    // Asked once when refused, once when agreed and once for the tick box.
    EXPECT_EQ(asked, 3);
}

TEST_F(LessonPanelTest, TurningTheLessonOffShowsEverythingAgain) {
    int changes = 0;
    // Three signals are expected: the lesson turned on, one step and the lesson turned off. The
    // last key finds no lesson and must not signal.
    QObject::connect(&panel_, &LessonPanel::lessonChanged, [&] { ++changes; });
    panel_.findChild<QCheckBox*>()->click();
    ASSERT_NE(panel_.lesson(), nullptr);
    EXPECT_FALSE(panel_.lesson()->predicting());
    key(Qt::Key_Right);
    panel_.findChild<QCheckBox*>()->click();
    EXPECT_EQ(panel_.lesson(), nullptr);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(label("lesson_sentence"), "");
    key(Qt::Key_Right);  // nothing to step
    EXPECT_EQ(changes, 3);
}

// 「しきい値も自分で求める」 is offered with predict mode only, changes the open
// question at once (a comparison's, never a cycle's) and outlives a new lesson.
TEST_F(LessonPanelTest, TheThresholdLevelChangesTheOpenComparisonsQuestion) {
    auto* level = panel_.findChild<QCheckBox*>("lesson_threshold_mode");
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->isEnabled()) << "no lesson";
    panel_.start(false);
    EXPECT_FALSE(level->isEnabled()) << "step mode asks nothing";
    panel_.start(true);
    ASSERT_TRUE(level->isEnabled());
    int changes = 0;
    // Connected after the lesson is started, so only the changes of level are counted.
    QObject::connect(&panel_, &LessonPanel::lessonChanged, [&] { ++changes; });

    // Each row differs from the state before it, so each setChecked really toggles the box and
    // signals once. The last row leaves the harder level on for the rest of the test.
    const struct {
        bool harder;
        bool hidden;
        bool question_shows_threshold;
    } levels[] = {{true, true, false}, {false, false, true}, {true, true, false}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.harder);
        level->setChecked(l.harder);
        EXPECT_EQ(panel_.reveal().threshold_hidden, l.hidden);
        // Step 1 is open here, and its threshold is 0.5.
        EXPECT_EQ(label("lesson_question").contains("0.5"), l.question_shows_threshold)
            << label("lesson_question").toStdString();
    }
    EXPECT_EQ(changes, 3) << "the window hears of each change";

    key(Qt::Key_0);  // step 1 decides 0; step 2's threshold is 0.25
    EXPECT_TRUE(label("lesson_sentence").contains("0.5")) << "the verdict brings the threshold";
    EXPECT_TRUE(panel_.reveal().threshold_hidden);
    EXPECT_FALSE(label("lesson_question").contains("0.25"));
    // The seven comparisons left are answered as the plan decides them, which brings the lesson to
    // its first cycle.
    for (int i = 1; i < 8; ++i)
        key(panel_.lesson()->plan().steps[static_cast<std::size_t>(i)].bit ? Qt::Key_1 : Qt::Key_0);
    EXPECT_EQ(panel_.lesson()->shown(), 8);
    EXPECT_FALSE(panel_.reveal().threshold_hidden) << "a cycle compares with 0";
    EXPECT_EQ(label("lesson_question").toStdString(),
              explain::plain_text(panel_.lesson()->plan().steps[8].question));

    // A new trace starts a new lesson at step 1, again a comparison, so the threshold is hidden at
    // once if the level was kept.
    panel_.set_trace(engine::trace_conversion(0.7f));
    EXPECT_TRUE(panel_.lesson()->threshold_kept_back());
    EXPECT_TRUE(panel_.reveal().threshold_hidden);
}

// In English every text of the panel's own is English: its controls, what they
// tell a screen reader, the reminder to answer first and Qt's question box. The
// lesson's sentences are the explanation's content and are checked with it.
TEST_F(LessonPanelTest, ThePanelsOwnTextsSpeakEnglish) {
    // Not asserted: Qt's own English catalogue is empty, which Qt reports as a failure to
    // install it. The texts below tell whether Kelvasto's English is in use.
    language::speak("en", QStringLiteral(KELVASTO_CATALOGUE_DIR));
    // Translators are the application's: the other tests speak Japanese again whatever happens here.
    const struct BackToJapanese {
        // A failed ASSERT returns from the test early, and a destructor runs even then.
        ~BackToJapanese() { language::speak("ja"); }
    } back_to_japanese;
    // The fixture's own panel was made before the language changed, so a new one is built to take
    // its texts in English.
    LessonPanel panel;
    panel.set_trace(engine::trace_conversion(0.3f));
    panel.show();
    panel.start(true);
    // The refusal is what brings the reminder into the question label.
    ASSERT_FALSE(panel.next());
    // One character is enough: the ranges cover Japanese punctuation and kana, the common
    // ideographs, and full-width forms.
    const auto japanese = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) {
            const char16_t u = c.unicode();
            return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
                   (u >= 0xFF00 && u <= 0xFFEF);
        });
    };
    QStringList texts{panel.accessibleName()};
    for (const QAbstractButton* control : panel.findChildren<QAbstractButton*>())
        texts << control->text() << control->accessibleName() << control->accessibleDescription()
              << control->toolTip();
    const QString question = explain::qt::message_text(panel.lesson()->question_text());
    QString reminder = panel.findChild<QLabel*>("lesson_question")->text();
    ASSERT_TRUE(reminder.endsWith(question));
    // Cuts the lesson's question off the end and leaves only the panel's own reminder to be
    // checked.
    reminder.chop(question.size());
    ASSERT_FALSE(reminder.trimmed().isEmpty());
    texts << reminder;

    // With an answer given there is something to lose, so the next request for a new lesson opens
    // the box.
    ASSERT_TRUE(panel.answer(false));
    QStringList asked;
    // Set up before the box opens, because agree_to_new_lesson waits in it until a button is
    // pressed. The handler notes the texts and clicks No, hence the false below.
    kelvasto_test::ModalAnswer<QMessageBox> answer([&](QMessageBox& box) {
        asked << box.windowTitle() << box.text();
        for (QAbstractButton* button : box.buttons()) asked << button->text();
        box.button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(panel.agree_to_new_lesson());
    // Without this a box that never opened would leave nothing to check.
    ASSERT_TRUE(answer.answered());
    texts << asked;
    for (const QString& text : texts) EXPECT_FALSE(japanese(text)) << text.toStdString();
    EXPECT_TRUE(asked.contains("&Yes")) << asked.join('|').toStdString();
}

}  // namespace
