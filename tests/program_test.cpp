// The kelvasto executable as users run it from a terminal.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the built executable through the shell and judges it by exit status, the two output streams
// and the picture files it saves. Each test hands its arguments to run, which adds the
// executable's path and passes the line on to run_shell; that captures both streams in scratch
// files and returns them as one Outcome. Tests that need another program around the executable
// call run_shell directly. Tests that save pictures choose a scratch path and inspect the file
// once the program has ended.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as written; a file that cannot be opened reads as an empty string.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process id keeps test processes running at the same time apart, but within one process the
// same name gives the same path.
fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("kelvasto_program_test_" + std::to_string(::getpid()) + "_" + name);
}

// Runs a shell command line, capturing its output.
Outcome run_shell(const std::string& command_line) {
    const fs::path out = scratch("stdout"), err = scratch("stderr");
    // The redirections come last, so in a line such as "script ..." they apply to script itself
    // and not to the command it starts.
    const std::string command = command_line + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not an exit code, so it has to be unpacked; -1 stands for a
    // shell that did not exit normally. Both files are read here, before they are removed.
    Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    fs::remove(out);
    fs::remove(err);
    return outcome;
}

// Runs the program with the given arguments (already quoted) and environment prefix.
Outcome run(const std::string& arguments, const std::string& environment = "") {
    // The executable's path is joined by literal concatenation, so the macro must expand to a
    // string literal. The environment part goes first and may be assignments or an env command.
    return run_shell(environment + " '" KELVASTO_EXECUTABLE "' " + arguments);
}

// Counts newlines, so a last line without one is not counted; a result of 1 means one terminated
// line.
int line_count(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

TEST(Program, ReportPrintsTheDefaultReportExactly) {
    const Outcome o = run("--report 0.3");
    EXPECT_EQ(o.status, 0);
    // The steps can be checked by hand: 0.3 of 256 is 76.8. Trying 128, 64, 96, 80, 72, 76, 78 and
    // 77 in turn, and keeping a bit when the trial does not exceed 76.8, leaves 76, which is
    // 01001100.
    EXPECT_EQ(o.out,
              " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = \n"
              "100100100100010010010001001001........\n"
              " Step1 = 10000000   Step2 = 01000000\n"
              " Step3 = 01100000   Step4 = 01010000\n"
              " Step5 = 01001000   Step6 = 01001100\n"
              " Step7 = 01001110   Step8 = 01001101\n"
              " A-D変換値 = 01001100\n");
    EXPECT_EQ(o.err, "");
}

TEST(Program, ReportColoursTheLightRedLinesOnATerminalUnlessNoColor) {
    // script(1) gives the program a terminal as its standard output.
    const std::string on_terminal = "script -qec \"'" KELVASTO_EXECUTABLE "' --report 0.7\" /dev/null";
    const Outcome coloured = run_shell(on_terminal);
    ASSERT_EQ(coloured.status, 0) << coloured.err;
    EXPECT_NE(coloured.out.find("\x1b[38;2;255;0;0m A-D変換値 = \x1b[0m"), std::string::npos) << coloured.out;
    EXPECT_NE(coloured.out.find(" Step1 = 10000000"), std::string::npos) << "black lines stay uncoloured";
    EXPECT_EQ(coloured.out.find("\x1b[38;2;0;0;0m"), std::string::npos);

    // The assignment reaches the program through script, which passes its environment on.
    const Outcome plain = run_shell("NO_COLOR=1 " + on_terminal);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out.find('\x1b'), std::string::npos) << plain.out;
    EXPECT_EQ(run("--report 0.7").out.find('\x1b'), std::string::npos) << "no colour into a pipe or file";
}

TEST(Program, ReportNeedsNoDisplay) {
    // With the xcb platform forced and no display set, opening a window would fail, so status 0
    // shows that the report does without one.
    const Outcome o = run("--report -0.25", "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find(std::string(30, '0') + "........\n"), std::string::npos);
}

TEST(Program, BadTextGivesOneLineAndStatusTwo) {
    // The inner quotes are for the shell; without them the empty text would vanish instead of
    // arriving as an empty argument.
    for (const char* text : {"'0.3abc'", "''", "'1e39'", "'nan'"}) {
        const Outcome o = run(std::string("--report ") + text);
        EXPECT_EQ(o.status, 2) << text;
        EXPECT_EQ(o.out, "") << text;
        EXPECT_EQ(line_count(o.err), 1) << o.err;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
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
    EXPECT_EQ(version.out.rfind("kelvasto ", 0), 0u);
    const Outcome wrong = run("--frobnicate");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("--help"), std::string::npos);
}

TEST(Program, ScreenshotSavesTheWindowAfterOnePress) {
    const fs::path file = scratch("shot.png");
    const Outcome o = run("--screenshot '" + file.string() + "' --input 0.7", "env -u DISPLAY");
    ASSERT_EQ(o.status, 0) << o.err;
    QImage image(QString::fromStdString(file.string()));
    ASSERT_FALSE(image.isNull());
    // A twip is 1/1440 inch, or 15 to the pixel at 96 dpi: 2460 / 15 = 164 and 3570 / 15 = 238.
    EXPECT_EQ(image.height(), 164) << "2460 twips at 96 dpi";
    EXPECT_GE(image.width(), 238) << "3570 twips at 96 dpi";
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The loose bounds also count text edge pixels that are blended with the background.
            red += qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 200);
    fs::remove(file);
}

TEST(Program, ScreenshotAtDoubleScaleKeepsTheLayout) {
    const fs::path single = scratch("x1.png"), twice = scratch("x2.png");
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

TEST(Program, ScreenshotOfABadTextWritesNoFile) {
    const fs::path file = scratch("bad.png");
    const Outcome o = run("--screenshot '" + file.string() + "' --input 0.3abc");
    EXPECT_EQ(o.status, 2);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NE(o.err.find("kelvasto: \"0.3abc\": not a number\n"), std::string::npos) << o.err;
}

TEST(Program, WithoutADisplayTheWindowSaysSoAndExitsWithOne) {
    // No arguments asks for the window itself. The expected status 1 keeps this failure distinct
    // from the 2 given for bad text or usage.
    const Outcome o = run("", "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(line_count(o.err), 1) << o.err;
    EXPECT_NE(o.err.find("no display could be opened"), std::string::npos) << o.err;
}

}  // namespace
