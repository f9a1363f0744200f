// SPDX-License-Identifier: GPL-3.0-or-later
// 「言語 / Language」 in 解説's settings: choosing makes the window again in the
// chosen language with everything the user had, saves the choice, and the next
// window starts from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/explain_signal.h"
#include "explain/qt/explanation_window.h"
#include "language/qt/spoken_language.h"
#include "lesson/lesson_state.h"
#include "lesson/qt/lesson_panel.h"
#include "lesson/qt/lesson_window.h"
#include "oversampling/qt/signal_window.h"
#include "support/scratch.h"

namespace {

using explain::qt::ExplanationWindow;
using lesson::LessonPanel;
using lesson::LessonStart;
using lesson::LessonWindow;

// One hit in three UTF-16 ranges is enough: CJK punctuation with the kana, the unified ideographs,
// and the full-width forms. An empty string gives false, so a caller who wants real English text
// has to check for emptiness as well.
bool has_japanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

// The user's settings in a folder of the test's own, and Japanese around each case.
class LanguageSwitch : public ::testing::Test {
protected:
    // The path has to be set before a window reads its settings, because QSettings::setPath leaves
    // QSettings objects that already exist as they are.
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(scratch_.folder().string()));
        language::speak("ja");
    }
    // The spoken language belongs to the process, not to a window, so a case that ends in English
    // would carry over into the next one.
    void TearDown() override { language::speak("ja"); }

    // Finds the entry by its data, not by its visible label; a null language picks the entry that
    // follows the desktop. Choosing the entry already current changes no index and so sets nothing
    // off. Afterwards the window passed in has been replaced, and callers ask the LessonWindow for
    // the new one. A failed ASSERT leaves only this helper, not the test that called it.
    static void choose(ExplanationWindow& window, const QString& language) {
        QComboBox& box = *window.language_box();
        const int index = box.findData(language);
        ASSERT_GE(index, 0) << language.toStdString();
        box.setCurrentIndex(index);
    }

    // Built before SetUp takes its folder and destroyed after TearDown, since googletest makes a
    // fixture object for each test.
    kelvasto_test::Scratch scratch_;
};

TEST_F(LanguageSwitch, EnglishRemakesTheWindowInEnglishWithItsInputSettingsAndPlace) {
    LessonWindow shown("0.3", {10, 50}, LessonStart::on_request);
    ExplanationWindow& before = shown.window();
    before.set_zoom(150);
    before.all_digits_box()->setChecked(true);
    before.reset_stream_box()->setChecked(true);
    before.setGeometry(40, 30, 1000, 700);
    // Kept for two uses: the source texts are Japanese, so this is the key to look up the English
    // text by, and also the text expected after the switch back.
    const QString japanese_button = before.handout_button()->text();
    ASSERT_TRUE(has_japanese(japanese_button));
    EXPECT_EQ(before.language_choice(), QString()) << "nothing saved follows the desktop";

    choose(before, QStringLiteral("en"));

    // The old window is still read below for its visibility and geometry, so the switch may hide
    // it but must not delete it at once, inside the signal of its own combo box.
    ExplanationWindow& after = shown.window();
    ASSERT_NE(&after, &before);
    EXPECT_TRUE(after.isVisible());
    EXPECT_FALSE(before.isVisible());
    EXPECT_EQ(language::spoken_language(), "en");
    EXPECT_EQ(language::saved_language(), std::optional<std::string>("en"));
    EXPECT_EQ(after.language_choice(), QStringLiteral("en"));
    // Emptiness is checked first, since an empty text would pass as free of Japanese.
    for (const QString& text : {after.handout_button()->text(), after.windowTitle(),
                                after.all_digits_box()->text(), after.reset_stream_box()->text()}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(has_japanese(text));
    }
    // QCoreApplication::translate returns its source text when it finds no translation, so this
    // comparison counts only together with the check for Japanese above.
    EXPECT_EQ(
        after.handout_button()->text(),
        QCoreApplication::translate("explain::qt::ExplanationWindow", japanese_button.toUtf8().constData()));
    EXPECT_EQ(after.input_text(), QStringLiteral("0.3"));
    EXPECT_EQ(after.settings(), (engine::ConverterSettings{10, 50}));
    EXPECT_EQ(after.zoom(), 150);
    EXPECT_TRUE(after.all_digits_box()->isChecked());
    EXPECT_TRUE(after.reset_stream_box()->isChecked());
    // Compared with what the old window really had, not with the numbers asked for above.
    EXPECT_EQ(after.geometry(), before.geometry());

    // Back to Japanese: the window's words are the source's again, and saved so.
    choose(after, QStringLiteral("ja"));
    // The second choice replaced the window again, so it is fetched anew and not read through the
    // earlier reference.
    EXPECT_EQ(shown.window().handout_button()->text(), japanese_button);
    EXPECT_EQ(language::saved_language(), std::optional<std::string>("ja"));
}

TEST_F(LanguageSwitch, TheChoiceSurvivesARestartAndTheDesktopsForgetsIt) {
    {
        // The inner scope destroys the first window before the second is built, so the second
        // can't take the choice from it.
        LessonWindow first("0.3", {}, LessonStart::on_request);
        choose(first.window(), QStringLiteral("en"));
    }
    // A new run reads the choice: the run's language and the box both say English.
    EXPECT_EQ(language::language_of_run(std::nullopt), "en");
    LessonWindow again("0.3", {}, LessonStart::on_request);
    EXPECT_EQ(again.window().language_choice(), QStringLiteral("en"));
    EXPECT_EQ(again.window().language_box()->currentText(), QStringLiteral("English"));

    // The null choice removes the saved value instead of saving an empty one. What is then spoken
    // depends on the machine, so it is compared with language_of_run and not with a fixed
    // language.
    choose(again.window(), QString());
    EXPECT_EQ(language::saved_language(), std::nullopt);
    EXPECT_EQ(language::spoken_language(), language::language_of_run(std::nullopt));
    EXPECT_EQ(again.window().language_choice(), QString());
}

TEST_F(LanguageSwitch, AChoiceThatCannotBeSavedHoldsForThisRunAndTheWindowSaysSo) {
    // The settings' folder named by a regular file, as XDG_CONFIG_HOME can be.
    const std::filesystem::path file = scratch_.folder() / "a_file";
    std::ofstream(file) << "not a folder\n";
    // Replaces the path from SetUp before the window exists. No settings file can be created
    // beneath a regular file, so every save in this case fails.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(file.string()));
    LessonWindow shown("0.3", {}, LessonStart::on_request);
    ASSERT_FALSE(shown.window().language_note_label()->isVisible()) << "nothing chosen, nothing to say";

    choose(shown.window(), QStringLiteral("en"));

    const ExplanationWindow& english = shown.window();
    EXPECT_EQ(language::spoken_language(), "en");
    // Nothing was saved, so the new window's box can't have got its English from the settings: the
    // choice has to be handed over in memory.
    EXPECT_EQ(language::saved_language(), std::nullopt);
    EXPECT_EQ(english.language_choice(), QStringLiteral("en")) << "the box keeps the choice";
    EXPECT_FALSE(has_japanese(english.handout_button()->text()));
    const QLabel& note = *english.language_note_label();
    // isVisible is true only if the label's parents and window are shown too, so the user can
    // really see the note.
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.text(), QCoreApplication::translate("explain::qt::ExplanationWindow",
                                                       "設定を保存できないので、この言語は今回だけです"));
    EXPECT_FALSE(note.text().isEmpty());
    // With the translation absent, both sides of the comparison above would be the same Japanese
    // sentence; this line catches that.
    EXPECT_FALSE(has_japanese(note.text()));

    // Japanese was spoken at the start, but choosing it is still a choice that can't be saved, so
    // the note stays, now in Japanese.
    choose(shown.window(), QStringLiteral("ja"));
    EXPECT_EQ(language::spoken_language(), "ja");
    EXPECT_EQ(shown.window().language_choice(), QStringLiteral("ja"));
    EXPECT_TRUE(shown.window().language_note_label()->isVisible());
    EXPECT_TRUE(has_japanese(shown.window().language_note_label()->text()));
}

TEST_F(LanguageSwitch, ItsOneSignalWindowFollowsIntoTheNewLanguageWithItsSettingsAndPlace) {
    desktop::ExplanationSignal signal_window;
    // The callback connects a window to the one signal window. The English window has to pass
    // through it too, or its button would do nothing below. signal_window is declared first
    // because the lambda holds a reference to it and it must outlive the LessonWindow.
    LessonWindow shown("0.3", {}, LessonStart::on_request,
                       [&signal_window](ExplanationWindow& window) { signal_window.serve(window); });
    shown.window().signal_button()->click();
    // A QPointer turns null when its object is destroyed, so the later check tells deletion from
    // mere hiding.
    const QPointer<oversampling::SignalWindow> japanese = signal_window.window();
    ASSERT_NE(japanese, nullptr);
    const QString japanese_title = japanese->windowTitle();
    ASSERT_TRUE(has_japanese(japanese_title));
    oversampling::SignalChoice choice;
    choice.signal.order = 2;
    choice.signal.amplitude = 0.25;
    choice.signal.cycles = 4096;
    choice.osr = 32;
    choice.sar_bits = 6;
    japanese->set_choice(choice);
    // Cycles 100 up to 228 lie inside the 4096 chosen just before.
    japanese->set_cycle_window(100, 128);
    japanese->set_zoom(125);
    japanese->setGeometry(60, 50, 1100, 700);

    choose(shown.window(), QStringLiteral("en"));

    oversampling::SignalWindow* english = signal_window.window();
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(japanese.isNull()) << "the Japanese 信号 is gone";
    EXPECT_TRUE(english->isVisible());
    EXPECT_EQ(english->windowTitle(),
              QCoreApplication::translate("oversampling::SignalWindow", japanese_title.toUtf8().constData()));
    EXPECT_FALSE(has_japanese(english->windowTitle()));
    const oversampling::SignalChoice kept = english->choice();
    EXPECT_EQ(kept.signal.order, 2);
    // 0.25 is exact in binary, so plain equality is enough.
    EXPECT_EQ(kept.signal.amplitude, 0.25);
    EXPECT_EQ(kept.signal.cycles, 4096);
    EXPECT_EQ(kept.osr, 32);
    EXPECT_EQ(kept.sar_bits, 6);
    EXPECT_EQ(english->cycle_window().first, 100);
    EXPECT_EQ(english->cycle_window().count, 128);
    EXPECT_EQ(english->zoom(), 125);
    EXPECT_EQ(english->geometry(), QRect(60, 50, 1100, 700));

    // 「Signals…」 of the English 解説 brings the same window, not a second one.
    shown.window().signal_button()->click();
    EXPECT_EQ(signal_window.window(), english);
    // topLevelWidgets lists hidden windows too, so a Japanese window left behind unseen would make
    // the count 2.
    int signal_windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        signal_windows += qobject_cast<oversampling::SignalWindow*>(widget) != nullptr ? 1 : 0;
    EXPECT_EQ(signal_windows, 1);
}

// Where a lesson stands, as the panel tells it.
struct LessonPlace {
    // These defaults stand as they are when the window has no lesson.
    bool wanted = false;
    bool predicting = false;
    int shown = 0;
    bool harder = false;
    // One entry for each step of the lesson, reached or not; nullopt marks a step still open.
    std::vector<std::optional<bool>> answers;
    std::vector<std::optional<std::string>> thresholds;
    // Compares every member, the lengths of both vectors included.
    bool operator==(const LessonPlace&) const = default;
};

// googletest finds this by argument-dependent lookup and prints a failed comparison with it. Two
// steps shown with answers 0 and 1 and a third open reads "on, predicting, 2 shown, answers 01.,
// thresholds . . .".
void PrintTo(const LessonPlace& place, std::ostream* out) {
    *out << (place.wanted ? "on" : "off") << (place.predicting ? ", predicting" : "") << ", " << place.shown
         << " shown, answers ";
    for (const std::optional<bool>& answer : place.answers) *out << (answer ? (*answer ? '1' : '0') : '.');
    *out << (place.harder ? ", harder, thresholds" : ", thresholds");
    for (const std::optional<std::string>& typed : place.thresholds) *out << ' ' << typed.value_or(".");
}

// Reads the place from the panel inside the window, so it works on the old and the new window
// alike. The window must contain a LessonPanel; a null lesson leaves everything but wanted at its
// default.
LessonPlace place_of(const ExplanationWindow& window) {
    const auto* panel = window.findChild<LessonPanel*>();
    LessonPlace place;
    place.wanted = panel->wanted();
    if (const lesson::LessonState* lesson = panel->lesson()) {
        place.predicting = lesson->predicting();
        place.shown = lesson->shown();
        place.harder = lesson->threshold_kept_back();
        for (int i = 0; i < lesson->total(); ++i) {
            place.answers.push_back(lesson->answer_of(i));
            place.thresholds.push_back(lesson->threshold_of(i));
        }
    }
    return place;
}

TEST_F(LanguageSwitch, TheLessonGoesOnWhereItWas) {
    struct Lesson {
        const char* what;
        LessonStart start;
        // 1 and 0 answer, 2 goes on, -1 goes back; 3 turns the harder level on or
        // off, 4 types the right threshold and 5 a wrong one
        std::vector<int> moves;
    };
    // The input 0.3 at 8 bits is 76.8 of 256, so the code is 76, or 01001100. Answers 0, 1, 1, 0
    // are therefore wrong at the third step, and the place has to keep the wrong answer as given.
    const std::vector<Lesson> lessons{
        {"no lesson", LessonStart::on_request, {}},
        {"three steps in", LessonStart::stepping, {2, 2, 2}},
        {"three steps in and one back", LessonStart::stepping, {2, 2, 2, -1}},
        {"answers, one wrong, then back", LessonStart::predicting, {0, 1, 1, 0, -1, -1}},
        {"thresholds typed, one wrong, one open", LessonStart::predicting, {0, 3, 4, 1, 5, 1, 4}},
        {"the harder level left, then back", LessonStart::predicting, {3, 4, 0, 3, 1, -1}},
    };
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.what);
        // Forgets the English saved by the round before. Otherwise the new window's box could
        // already stand at English, and choosing it again would remake nothing.
        language::save_language(std::nullopt);
        LessonWindow shown("0.3", {8, 30}, lesson.start);
        // Used only as an address to compare with, not dereferenced after the switch.
        const ExplanationWindow* before = &shown.window();
        auto* panel = shown.window().findChild<LessonPanel*>();
        for (const int move : lesson.moves) {
            if (move == 3) {
                panel->findChild<QCheckBox*>(QStringLiteral("lesson_threshold_mode"))->click();
                continue;
            }
            // The number of steps shown is also the index of the step being asked. Once all 8 are
            // shown it would run past the end, so it stops at 7. With one step shown the trial
            // code is 64, and the right threshold is typed as 64/256.
            const int asked = panel->lesson()->shown();
            const std::uint32_t trial =
                panel->lesson()->plan().trace.steps[static_cast<std::size_t>(std::min(asked, 7))].trial_code;
            // 1/3 is wrong at any step, as no whole number of 256ths equals it. The panel still
            // has to accept it, since a wrong answer is part of the place to keep.
            const bool moved = move == 2    ? panel->next()
                               : move == -1 ? panel->back()
                               : move == 4  ? panel->answer_threshold(QStringLiteral("%1/256").arg(trial))
                               : move == 5  ? panel->answer_threshold(QStringLiteral("1/3"))
                                            : panel->answer(move == 1);
            ASSERT_TRUE(moved) << move;
        }
        const LessonPlace was = place_of(shown.window());
        // Makes sure the lesson really started; two places without a lesson would compare equal
        // and prove nothing.
        ASSERT_EQ(was.wanted, lesson.start != LessonStart::on_request);
        choose(shown.window(), QStringLiteral("en"));
        ASSERT_NE(&shown.window(), before);
        EXPECT_EQ(place_of(shown.window()), was);
        language::speak("ja");
    }
}

}  // namespace
