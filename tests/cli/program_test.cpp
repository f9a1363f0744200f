// SPDX-License-Identifier: GPL-3.0-or-later
// The kelvasto executable as users run it from a terminal.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "forms/qt/application.h"
#include "support/japanese_text.h"
#include "support/kelvasto_program.h"
#include "support/renames_refused.h"
#include "support/scratch.h"
#include "support/window_picture.h"
#include "support/worked_reports.h"
#include "window/form1.h"

namespace {

namespace fs = std::filesystem;
using kelvasto_test::line_count;
using kelvasto_test::Outcome;
using kelvasto_test::run;
using kelvasto_test::run_shell;
using kelvasto_test::Scratch;

// Starts the kelvasto executable through a shell, as a user would, and checks its status, output,
// messages and pictures. Most tests use run, which takes the arguments as one string and
// optionally an environment to put in front; run_shell takes a whole command where a redirection,
// ldd or script(1) is needed. The modes that print text are also checked for what they load, since
// they must work without the toolkit and the desktop libraries. For pictures, one test draws the
// same form in its own process and compares the pixels.
TEST(Program, ReportPrintsTheDefaultReportExactly) {
    const Outcome o = run("--report 0.3");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, kelvasto_test::report_text(kelvasto_test::kReport03Lines));
    EXPECT_EQ(o.err, "");
}

// Colour needs three things together: standard output is a terminal, NO_COLOR is unset or empty,
// and TERM is not dumb. NO_COLOR=0 still switches colour off, because what counts is that the
// value is not empty, not what it says.
TEST(Program, ReportColoursTheLightRedLinesOnATerminalUnlessSwitchedOff) {
    const struct {
        const char* environment;
        bool coloured;
    } cases[] = {
        {"env -u NO_COLOR TERM=xterm-256color", true},
        {"NO_COLOR=1 TERM=xterm-256color", false},
        {"NO_COLOR=0 TERM=xterm-256color", false},
        // An empty NO_COLOR counts as unset.
        {"NO_COLOR= TERM=xterm-256color", true},
        // A dumb terminal would show the escape sequences as text.
        {"env -u NO_COLOR TERM=dumb", false},
        {"NO_COLOR= TERM=dumb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        // script(1) gives the program a terminal as its standard output, in the environment given.
        const Outcome o = run_shell(std::string(c.environment) + " script -qec \"'" KELVASTO_EXECUTABLE
                                                                 "' --report 0.7\" /dev/null");
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_NE(o.out.find(" A-D変換値 = "), std::string::npos) << o.out;
        if (c.coloured) {
            // The sequence opens with the 24-bit colour 255, 0, 0 and is closed by a reset within
            // the same line, so the colour can't run on into the next one.
            EXPECT_NE(o.out.find("\x1b[38;2;255;0;0m A-D変換値 = \x1b[0m"), std::string::npos) << o.out;
            EXPECT_NE(o.out.find(" Step1 = 10000000"), std::string::npos) << "black lines stay uncoloured";
            EXPECT_EQ(o.out.find("\x1b[38;2;0;0;0m"), std::string::npos) << o.out;
        } else {
            EXPECT_EQ(o.out.find('\x1b'), std::string::npos) << o.out;
        }
    }
    // The environment is that of the first coloured case, but the output is captured rather than
    // shown on a terminal, so that difference alone must switch the colour off.
    EXPECT_EQ(run("--report 0.7", "env -u NO_COLOR TERM=xterm-256color").out.find('\x1b'), std::string::npos)
        << "no colour into a pipe or file";
}

TEST(Program, ReportNeedsNoDisplay) {
    // With the xcb platform forced and no display, starting the toolkit would fail, as the test of
    // the window without a display shows; a good report means it was not started. The text begins
    // with a minus sign and must still be taken as the value of --report, not as an option.
    const Outcome o = run("--report -0.25", "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find(std::string(30, '0') + "........\n"), std::string::npos);
}

TEST(Program, BadTextGivesOneLineAndStatusTwo) {
    // The inner quotes are for the shell, and without them the empty text would vanish from the
    // command line. 1e39 lies beyond the largest float, about 3.4e38, and nan is refused although
    // common parsers accept it.
    for (const char* text : {"'0.3abc'", "''", "'1e39'", "'nan'"}) {
        const Outcome o = run(std::string("--report ") + text);
        EXPECT_EQ(o.status, 2) << text;
        EXPECT_EQ(o.out, "") << text;
        EXPECT_EQ(line_count(o.err), 1) << o.err;
        // The opening quote belongs to the prefix, so the message must start by echoing the
        // refused text, even when that is empty.
        EXPECT_EQ(o.err.rfind("kelvasto: \"", 0), 0u) << o.err;
    }
    EXPECT_NE(run("--report 1e39").err.find("too large"), std::string::npos);
    EXPECT_NE(run("--report 0.3abc").err.find("\"0.3abc\": not a number"), std::string::npos);
}

TEST(Program, HelpVersionAndUsageErrors) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--report TEXT"), std::string::npos);
    const Outcome version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kelvasto " KELVASTO_PROJECT_VERSION "\n");
    EXPECT_EQ(version.err, "");
    // Among these are an unknown option, an option given twice and options handed a value they do
    // not take. In the second command the repetition must be reported rather than the bad text
    // abc, which would give one line, not two.
    for (const char* arguments :
         {"--frobnicate", "--report abc --report 0.7", "--version=3", "--help=1", "--handout --bits 4 0.3",
          "--screenshot --input 0.7", "--sweep --bits 4 0 1 0.5"}) {
        const Outcome wrong = run(arguments);
        EXPECT_EQ(wrong.status, 2) << arguments;
        EXPECT_EQ(wrong.out, "") << arguments;
        EXPECT_EQ(line_count(wrong.err), 2) << wrong.err;
        EXPECT_EQ(wrong.err.rfind("kelvasto: ", 0), 0u) << wrong.err;
        // The newline in front of the hint shows that it starts the second line; with the count of
        // two above, the error itself has to fit on the first.
        EXPECT_NE(wrong.err.find("\nTry 'kelvasto --help'.\n"), std::string::npos) << wrong.err;
    }
}

TEST(Program, AFailedStandardOutputGivesOneLineAndStatusOne) {
    const char* const commands[] = {
        "--report 0.3",
        "--help",
        "--version",
        "--report 0.1 0.2 --format json",
        "--sweep 0 1 0.001 --format csv",
        // Written by the desktop half.
        "--figure list",
    };
    // /dev/full accepts the open and fails each write for lack of space, while the second
    // redirection closes standard output before the program starts. Short output may sit in a
    // buffer until it is flushed, so the program has to check the flush too, or --version would
    // seem to succeed.
    const struct {
        const char* target;
        const char* reason;
    } targets[] = {{">/dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
    for (const char* command : commands) {
        for (const auto& target : targets) {
            const Outcome o = run_shell("'" KELVASTO_EXECUTABLE "' " + std::string(command), target.target);
            EXPECT_EQ(o.status, 1) << command << ' ' << target.target;
            EXPECT_EQ(o.err, std::string("kelvasto: write error on standard output: ") + target.reason + "\n")
                << command << ' ' << target.target;
        }
    }
}

TEST(Program, TheSystemsReasonSpeaksTheLanguageOfTheRun) {
    // With the Japanese locale at hand, the reason is the C library's Japanese one.
    const std::string japanese_run =
        "LOCPATH='" KELVASTO_LOCALES "' LANG=C '" KELVASTO_EXECUTABLE "' --lang ja ";
    const std::string heading = "kelvasto: 標準出力への書き込みエラー: ";
    for (const char* command : {"--report 0.3", "--help", "--sweep 0 1 0.5"}) {
        const Outcome o = run_shell(japanese_run + command, ">/dev/full");
        EXPECT_EQ(o.status, 1) << command;
        // Asserted, not just expected, because substr below throws if the message is shorter than
        // the heading.
        ASSERT_EQ(o.err.rfind(heading, 0), 0u) << o.err;
        const std::string reason = o.err.substr(heading.size());
        EXPECT_TRUE(kelvasto_test::holds_japanese(QString::fromStdString(reason))) << o.err;
        // The English reason would be "No space left on device"; this catches a message with a
        // Japanese heading and an untranslated ending.
        EXPECT_EQ(reason.find("space"), std::string::npos) << o.err;
    }
}

TEST(Program, TextModesLoadNoToolkit) {
    const Outcome linked = run_shell("ldd '" KELVASTO_EXECUTABLE "'");
    ASSERT_EQ(linked.status, 0) << linked.err;
    // Checked first so that the absences below mean something: empty or failed ldd output would
    // lack the toolkit's libraries as well.
    EXPECT_NE(linked.out.find("libc.so"), std::string::npos) << linked.out;
    for (const char* library : {"libQt6", "libfontconfig", "libX11", "libxcb", "libGL"}) {
        EXPECT_EQ(linked.out.find(library), std::string::npos) << library << " in\n" << linked.out;
    }
    for (const char* arguments :
         {"--report 0.3", "--sweep 0 0.1 0.05 --format json", "--help", "--lang ja --help"}) {
        // The dynamic loader lists on stderr every library the process loads.
        const Outcome loaded = run(arguments, "LD_DEBUG=libs");
        ASSERT_EQ(loaded.status, 0) << arguments;
        EXPECT_NE(loaded.err.find("libstdc++"), std::string::npos) << "the loader's list is there";
        for (const char* library : {"libQt6", "libfontconfig", "libX11", "libxcb", "libkelvasto-"}) {
            EXPECT_EQ(loaded.err.find(library), std::string::npos) << arguments << " loads " << library;
        }
    }
}

TEST(Program, WithoutTheDesktopHalfTheTextModesStillWork) {
    const Scratch scratch;
    // The executable alone in a folder, as if the desktop library were not installed.
    const fs::path folder = scratch / "alone";
    fs::create_directories(folder);
    // Copied, not linked, so that the program's own path leads to this folder, where no library
    // lies beside it.
    fs::copy_file(KELVASTO_EXECUTABLE, folder / "kelvasto", fs::copy_options::overwrite_existing);
    const std::string alone = "'" + (folder / "kelvasto").string() + "'";
    const Outcome window = run_shell(alone);
    EXPECT_EQ(window.status, 1);
    EXPECT_EQ(line_count(window.err), 1) << window.err;
    // Only the start is compared, since the rest of the line depends on the places searched.
    EXPECT_EQ(window.err.rfind("kelvasto: the desktop half could not be loaded: found neither ", 0), 0u)
        << window.err;
    EXPECT_NE(window.err.find("libkelvasto-window.so"), std::string::npos) << window.err;
    const Outcome shot = run_shell(alone + " --screenshot '" + (folder / "s.png").string() + "'");
    EXPECT_EQ(shot.status, 1);
    EXPECT_FALSE(fs::exists(folder / "s.png"));
    const Outcome explain = run_shell(alone + " --explain");
    EXPECT_EQ(explain.status, 1);
    // The window and the explanation come from different libraries, so each message must name the
    // one its own mode needs.
    EXPECT_NE(explain.err.find("libkelvasto-explain.so"), std::string::npos) << explain.err;
    const Outcome report = run_shell(alone + " --report 0.3");
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(line_count(report.out), 7);
    fs::remove_all(folder);
}

// ldd follows dependencies of dependencies, so a plot library drawn in by way of another one would
// be caught too. The explanation library serves as the counter-check: finding Qt Charts there
// shows that the search can find that name.
TEST(Program, TheMainWindowsLibraryLoadsNoPlotsOrVectorPictures) {
    // Form1 and its picture start from a library of their own, without Qt Charts and
    // Qt SVG, which only the explanation window and the documents need.
    const fs::path folder = fs::path(KELVASTO_EXECUTABLE).parent_path();
    const Outcome window = run_shell("ldd '" + (folder / "libkelvasto-window.so").string() + "'");
    ASSERT_EQ(window.status, 0) << window.err;
    EXPECT_NE(window.out.find("libQt6Widgets"), std::string::npos) << window.out;
    for (const char* library : {"libQt6Charts", "libQt6Svg", "libQt6OpenGL"}) {
        EXPECT_EQ(window.out.find(library), std::string::npos) << library << " in\n" << window.out;
    }
    const Outcome explain = run_shell("ldd '" + (folder / "libkelvasto-explain.so").string() + "'");
    ASSERT_EQ(explain.status, 0) << explain.err;
    EXPECT_NE(explain.out.find("libQt6Charts"), std::string::npos) << explain.out;
}

TEST(Program, ScreenshotIsTheWindowAfterOnePressInEveryLocale) {
    const Scratch scratch;
    // The window drawn here, in this process, after the same press.
    int argc = 1;
    char name[] = "kelvasto_program_tests";
    char* argv[] = {name, nullptr};
    const auto application = forms::open_application(argc, argv, true);
    window::Form1 form;
    form.Text1()->setText("0.7");
    // A value returned by run_report means that the text was refused, so an empty result is the
    // good case.
    ASSERT_FALSE(form.run_report().has_value());
    const QImage expected = kelvasto_test::picture_of(form);
    // There are 1440 twips to the inch, so 2460 × 96 / 1440 = 164 pixels.
    ASSERT_EQ(expected.height(), 164) << "2460 twips at 96 dpi";
    // Without this, two equally empty windows would compare as equal and the loop below would pass
    // for nothing.
    ASSERT_GT(kelvasto_test::count_in_band(expected, form, 0, 2460, kelvasto_test::is_light_red), 0)
        << "the result is drawn";

    // Qt names the installed faces in the locale's language; the form must find its
    // own face by either name, so the picture is the same in every locale.
    for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(locale);
        // The names with an underscore are locales built for the tests. If one were missing, the C
        // library would fall back to C and the case would pass without testing its locale.
        if (std::string(locale).find('_') != std::string::npos) {
            ASSERT_TRUE(fs::exists(fs::path(KELVASTO_LOCALES) / locale / "LC_CTYPE")) << "made by localedef";
        }
        const fs::path file = scratch / "shot.png";
        // LC_ALL and LC_CTYPE would override LANG, so they are removed to let the locale of this
        // pass take effect.
        const Outcome o = run("--screenshot '" + file.string() + "' --input 0.7",
                              std::string("env -u DISPLAY -u LC_ALL -u LC_CTYPE -u LC_MESSAGES LOCPATH='") +
                                  KELVASTO_LOCALES + "' LANG=" + locale);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.err, "");
        // Images of different formats compare as unequal even when they look the same, so the
        // loaded PNG is brought to RGB32 before the comparison.
        const QImage image =
            QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.width(), expected.width());
        EXPECT_EQ(image.height(), expected.height());
        EXPECT_TRUE(image == expected) << "the saved picture differs from the window drawn here";
        fs::remove(file);
    }
}

TEST(Program, AScreenshotWhoseRenameFailsGivesStatusOneAndLeavesTheOldFile) {
    const Scratch scratch;
    const fs::path folder = scratch / "refused";
    fs::create_directory(folder);
    // The error output is kept outside the folder, so that the listing further down can expect the
    // picture and nothing else.
    const fs::path file = folder / "shot.png", err = scratch / "refused.err";
    std::ofstream(file) << "an older picture";
    // A new picture must reach its name by a rename, so a failure leaves the old file untouched.
    // The refused rename surfaces as the system's "Invalid cross-device link".
    EXPECT_EQ(kelvasto_test::run_with_renames_refused({"--screenshot", file.string()}, err.string()), 1);
    const std::string said = kelvasto_test::slurp(err);
    EXPECT_EQ(said, "kelvasto: could not write " + file.string() + ": Invalid cross-device link\n");
    EXPECT_EQ(kelvasto_test::slurp(file), "an older picture");
    // Looks at the whole folder instead of guessing a temporary name, so a leftover is found
    // whatever it is called.
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{file}) << "no temporary file stays behind";
    fs::remove_all(folder);
    fs::remove(err);
}

// Two checks work together: the size must double exactly, from 164 to 328 pixels in height, and
// the pixels must differ from an enlarged copy. The size alone would also fit a picture that was
// simply stretched.
TEST(Program, ScreenshotAtDoubleScaleKeepsTheLayout) {
    const Scratch scratch;
    const fs::path single = scratch / "x1.png", twice = scratch / "x2.png";
    ASSERT_EQ(run("--screenshot '" + single.string() + "'").status, 0);
    ASSERT_EQ(run("--screenshot '" + twice.string() + "'", "QT_SCALE_FACTOR=2").status, 0);
    const QImage one(QString::fromStdString(single.string()));
    const QImage two(QString::fromStdString(twice.string()));
    EXPECT_EQ(two.size(), one.size() * 2) << "drawn at device resolution, same layout in twips";
    // A picture drawn at 1x and blown up would equal its own pixel-doubled copy.
    EXPECT_NE(two.convertToFormat(QImage::Format_RGB32),
              one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .convertToFormat(QImage::Format_RGB32))
        << "text is drawn crisply at 2x, not scaled up";
    fs::remove(single);
    fs::remove(twice);
}

// The text has to be judged before the file is opened for writing, or a refused run would leave an
// empty or unfinished picture behind.
TEST(Program, ScreenshotOfABadTextWritesNoFile) {
    const Scratch scratch;
    const fs::path file = scratch / "bad.png";
    const Outcome o = run("--screenshot '" + file.string() + "' --input 0.3abc");
    EXPECT_EQ(o.status, 2);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NE(o.err.find("kelvasto: \"0.3abc\": not a number\n"), std::string::npos) << o.err;
}

TEST(Program, WithoutADisplayTheWindowSaysSoAndExitsWithOne) {
    // Both display variables are removed because either could lead to a real display on a
    // developer's desktop, and the platform is named so that Qt does not choose another one.
    const Outcome o = run("", "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(line_count(o.err), 1) << o.err;
    EXPECT_NE(o.err.find("no display could be opened"), std::string::npos) << o.err;
}

}  // namespace
