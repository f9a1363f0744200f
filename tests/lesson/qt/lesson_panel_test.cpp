// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/qt/lesson_panel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "engine/conversion_trace.h"
#include "explain/qt/message_text.h"
#include "language/qt/spoken_language.h"

namespace {

using lesson::LessonPanel;

class LessonPanelTest : public testing::Test {
protected:
    void SetUp() override {
        panel_.set_trace(engine::trace_conversion(0.3f));
        panel_.show();
        QApplication::setActiveWindow(&panel_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel_));
        panel_.setFocus();
    }

    QString label(const char* name) const { return panel_.findChild<QLabel*>(name)->text(); }
    QPushButton* button(const QString& text) const {
        for (QPushButton* button : panel_.findChildren<QPushButton*>())
            if (button->text() == text) return button;
        return nullptr;
    }
    void key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    std::string step_text(int index) const {
        return explain::plain_text(panel_.lesson()->plan().steps[static_cast<std::size_t>(index)].sentence);
    }

    LessonPanel panel_;
};

TEST_F(LessonPanelTest, StepModeMovesOneDecisionPerArrowKey) {
    EXPECT_TRUE(panel_.reveal().shows_everything(engine::trace_conversion(0.3f))) << "no lesson yet";
    panel_.start(false);
    using Current = explain::qt::Reveal::Current;
    const struct {
        int presses;
        int sar_steps;
        int cycles;
        Current current;
    } reveals[] = {
        {0, 0, 0, Current::none},  {1, 1, 0, Current::sar_step}, {7, 8, 0, Current::sar_step},
        {1, 8, 1, Current::cycle}, {6, 8, 7, Current::cycle},    {1, 8, 30, Current::none},
        {1, 8, 30, Current::none}};  // at the end the 22 cycles not asked show worked, none current
    for (const auto& r : reveals) {
        for (int i = 0; i < r.presses; ++i) key(Qt::Key_Right);
        const explain::qt::Reveal reveal = panel_.reveal();
        EXPECT_EQ(reveal.sar_steps, r.sar_steps);
        EXPECT_EQ(reveal.cycles, r.cycles);
        EXPECT_EQ(reveal.current, r.current);
    }
    EXPECT_TRUE(panel_.reveal().shows_everything(panel_.lesson()->plan().trace));
    panel_.start(false);
    ASSERT_NE(panel_.lesson(), nullptr);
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
    const lesson::LessonState& lesson = *panel_.lesson();
    EXPECT_EQ(label("lesson_question").toStdString(), explain::plain_text(lesson.plan().steps[0].question));
    key(Qt::Key_Right);
    EXPECT_EQ(lesson.shown(), 0) << "次へ waits for an answer";
    EXPECT_EQ(label("lesson_question").toStdString(),
              "先に「1」か「0」で答えてください。" + explain::plain_text(lesson.plan().steps[0].question));

    // Every answer right except step 3 and cycle 1.
    for (int i = 0; i < lesson.total(); ++i) {
        const bool right = lesson.plan().steps[static_cast<std::size_t>(i)].bit;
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
    // Eight cycles asked, the other 22 shown worked at the end.
    EXPECT_EQ(lesson.total(), 16);
    EXPECT_EQ(label("lesson_score"), "16問中14問正解");
    EXPECT_EQ(label("lesson_summary"),
              "終了：16問中14問正解。間違えた問題：ステップ 3、サイクル 1。サイクル 9〜30 は問わずに、"
              "計算した値を表に示しています");
    EXPECT_EQ(label("lesson_question"), "");
    EXPECT_EQ(panel_.reveal().cycles, 30);

    // Back never loses an answer.
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_1);
    key(Qt::Key_0);
    EXPECT_EQ(lesson.shown(), 14);
    EXPECT_EQ(lesson.correct(), 14);
    EXPECT_EQ(panel_.reveal().cycles, 6) << "the worked cycles wait for the end again";
}

// A screen reader reads a label by its accessible name: it must be the verdict itself.
TEST_F(LessonPanelTest, ControlsAndVerdictsHaveAccessibleNames) {
    panel_.start(true);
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

// A setting changed mid-lesson is offered as a new lesson inside the panel: no
// box pops up, the lesson stays as it is until the user chooses, and declining
// puts the setting back. Before the first answer it holds at once.
TEST_F(LessonPanelTest, ASettingChangedMidLessonIsOfferedInThePanel) {
    auto* predict = panel_.findChildren<QCheckBox*>().at(1);
    auto* asked = panel_.asked_cycles_box();
    const auto* offer = panel_.findChild<QFrame*>("lesson_offer_frame");
    panel_.start(true);
    asked->setValue(3);
    EXPECT_FALSE(panel_.offering()) << "nothing answered: nothing to lose";
    EXPECT_EQ(panel_.lesson()->total(), 8 + 3);
    key(Qt::Key_0);

    predict->click();
    EXPECT_TRUE(panel_.offering());
    EXPECT_TRUE(offer->isVisible());
    EXPECT_FALSE(label("lesson_offer").isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(panel_.lesson()->predicting()) << "the lesson goes on until the user chooses";
    key(Qt::Key_1);
    EXPECT_EQ(panel_.lesson()->shown(), 2) << "the keys still answer";
    panel_.findChild<QPushButton*>("lesson_decline_offer")->click();
    EXPECT_FALSE(panel_.offering());
    EXPECT_FALSE(offer->isVisible());
    EXPECT_TRUE(predict->isChecked()) << "declined: the setting goes back";
    EXPECT_EQ(panel_.lesson()->shown(), 2);

    // Two changes offered together are taken together.
    asked->setValue(5);
    panel_.last_bit_start_box()->click();
    EXPECT_EQ(panel_.lesson()->total(), 8 + 3);
    panel_.findChild<QPushButton*>("lesson_take_offer")->click();
    EXPECT_FALSE(panel_.offering());
    EXPECT_EQ(panel_.lesson()->shown(), 0);
    EXPECT_EQ(panel_.lesson()->total(), 8 + 5);
    EXPECT_EQ(panel_.stream_start(), engine::StreamStart::last_bit);
}

TEST_F(LessonPanelTest, TurningTheLessonOffShowsEverythingAgain) {
    int changes = 0;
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
    QObject::connect(&panel_, &LessonPanel::lessonChanged, [&] { ++changes; });

    const struct {
        bool harder;
        bool hidden;
        bool question_shows_threshold;
    } levels[] = {{true, true, false}, {false, false, true}, {true, true, false}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.harder);
        level->setChecked(l.harder);
        EXPECT_EQ(panel_.reveal().threshold_hidden, l.hidden);
        EXPECT_EQ(label("lesson_question").contains("0.5"), l.question_shows_threshold)
            << label("lesson_question").toStdString();
    }
    EXPECT_EQ(changes, 3) << "the window hears of each change";

    // The box takes the typing at once; a bit from elsewhere is refused with a reminder.
    EXPECT_EQ(QApplication::focusWidget(), panel_.findChild<QLineEdit*>("lesson_threshold"));
    panel_.setFocus();
    key(Qt::Key_0);
    EXPECT_EQ(panel_.lesson()->shown(), 0) << "the threshold is asked first";
    EXPECT_TRUE(label("lesson_question").startsWith("先にしきい値を答えてください。"))
        << label("lesson_question").toStdString();
    // Typed full width, as an input method writes it.
    ASSERT_TRUE(panel_.answer_threshold(QStringLiteral("１／２")));
    EXPECT_TRUE(label("lesson_sentence").startsWith("○ 正解")) << label("lesson_sentence").toStdString();
    EXPECT_FALSE(panel_.reveal().threshold_hidden);
    EXPECT_TRUE(label("lesson_question").contains("0.5")) << "the bit is asked with its threshold";
    key(Qt::Key_0);  // step 1 decides 0; step 2's threshold is 0.25
    EXPECT_TRUE(label("lesson_sentence").contains("0.5")) << "the verdict brings the threshold";
    EXPECT_TRUE(panel_.reveal().threshold_hidden);
    EXPECT_FALSE(label("lesson_question").contains("0.25"));
    for (int i = 1; i < 8; ++i) {
        const engine::SarStep& step = panel_.lesson()->plan().trace.steps[static_cast<std::size_t>(i)];
        ASSERT_TRUE(panel_.answer_threshold(QStringLiteral("%1/256").arg(step.trial_code)));
        key(step.kept ? Qt::Key_1 : Qt::Key_0);
    }
    EXPECT_EQ(panel_.lesson()->shown(), 8);
    EXPECT_FALSE(panel_.reveal().threshold_hidden) << "a cycle compares with 0";
    EXPECT_EQ(label("lesson_question").toStdString(),
              explain::plain_text(panel_.lesson()->plan().steps[8].question));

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
        ~BackToJapanese() { language::speak("ja"); }
    } back_to_japanese;
    LessonPanel panel;
    panel.set_trace(engine::trace_conversion(0.3f));
    panel.show();
    panel.start(true);
    ASSERT_FALSE(panel.next());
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
    reminder.chop(question.size());
    ASSERT_FALSE(reminder.trimmed().isEmpty());
    texts << reminder;

    ASSERT_TRUE(panel.answer(false));
    panel.propose([] {}, [] {});
    ASSERT_TRUE(panel.offering());
    texts << panel.findChild<QLabel*>("lesson_offer")->text();
    for (const QAbstractButton* control : panel.findChildren<QAbstractButton*>()) texts << control->text();
    for (const QString& text : texts) EXPECT_FALSE(japanese(text)) << text.toStdString();
}

}  // namespace
