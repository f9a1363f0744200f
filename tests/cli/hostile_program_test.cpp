// SPDX-License-Identifier: GPL-3.0-or-later
// The executable given texts and environments that a careless or hostile user
// could give it: malformed or invisible text, texts too long for the input box,
// missing fonts, a wrong platform or scale, a bare environment.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/kelvasto_program.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;
using kelvasto_test::line_count;
using kelvasto_test::run_program;
using kelvasto_test::Scratch;

// Runs the kelvasto executable as a child process with awkward texts, file names and environments,
// then compares its exit status, its stderr and the files it leaves with what is expected. Status
// 0 stands for work done, 1 for an output, platform or display that failed, and 2 for a refused
// text or argument. Refused texts mostly go through one helper that tries the same text as a
// report and as a picture, so both modes must agree to the byte. The tests share no variables, and
// those that make files put them below a Scratch folder of their own.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One line, no byte of which may move the cursor, ring, retitle or otherwise act on a terminal.
bool terminal_safe(const std::string& line) {
    // back() on an empty string is undefined, so emptiness is tested first. Output that lacks its
    // final newline fails as well.
    if (line.empty() || line.back() != '\n') return false;
    // The range stops before the final newline, so a second newline further in (0x0A, below 0x20)
    // fails like other control bytes. That is what limits the text to one line.
    return std::none_of(line.begin(), line.end() - 1, [](char c) {
        // Plain char may be signed, and UTF-8 bytes from 0x80 up would then be negative and count
        // as below 0x20. The cast lets the bytes of "…", 0xE2 0x80 0xA6, pass.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// The same text gives the same stderr line and status 2 as a report and as a
// picture, and no picture is written.
void expect_refused_everywhere(const std::string& text, const std::string& line) {
    const auto report = run_program({"--report", text});
    EXPECT_EQ(report.status, 2);
    EXPECT_EQ(report.out, "");
    EXPECT_EQ(report.err, line);
    const Scratch scratch;
    // The file is named here but not created, so finding it after the run would mean that the
    // program wrote it before it refused the text.
    const fs::path file = scratch / "refused.png";
    const auto picture = run_program({"--screenshot", file.string(), "--input", text});
    EXPECT_EQ(picture.status, 2);
    // Compared whole, so a different wording in picture mode, or an extra toolkit warning on
    // stderr, fails here.
    EXPECT_EQ(picture.err, line);
    EXPECT_FALSE(fs::exists(file));
    // Removing a file that does not exist is no error; this clears up after a failed expectation.
    fs::remove(file);
}

TEST(HostileText, MalformedUtf8IsRefusedWithOneReasonInEveryMode) {
    // An overlong form spends more bytes than a character needs: 0xC0 0xB3 would decode to 0x33,
    // the digit 3, if a lax decoder let it through, and 0xF4 0x90 0x80 0x80 would give 0x110000,
    // one past the last code point. Some literals are split because a hex escape takes as many hex
    // digits as follow it, so the "0" after 0x80 would otherwise become part of the escape.
    const struct {
        const char* what;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"overlong 2-byte '3'", "0.\xC0\xB3", "0.\\xC0\\xB3"},
        {"overlong 2-byte '0'", "\xC0\xB0", "\\xC0\\xB0"},
        {"overlong 3-byte '.'",
         "0\xE0\x80\xAE"
         "3",
         "0\\xE0\\x80\\xAE3"},
        {"overlong 4-byte '3'", "0.\xF0\x80\x80\xB3", "0.\\xF0\\x80\\x80\\xB3"},
        {"surrogate U+D800", "0.3\xED\xA0\x80", "0.3\\xED\\xA0\\x80"},
        {"above U+10FFFF", "0.3\xF4\x90\x80\x80", "0.3\\xF4\\x90\\x80\\x80"},
        {"truncated full-width digit", "0.3\xEF\xBC", "0.3\\xEF\\xBC"},
        {"stray continuation byte",
         "\x80"
         "0.3",
         "\\x800.3"},
        {"five-byte form", "\xF8\x88\x80\x80\x80", "\\xF8\\x88\\x80\\x80\\x80"},
        {"byte 0xFF", "0.\xFF", "0.\\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Bytes that do not decode appear as a backslash, x and two hex digits, while the readable
        // digits around them stay as they are, so the user can see where the text is broken.
        expect_refused_everywhere(c.bytes, "kelvasto: \"" + c.shown + "\": the text is not valid UTF-8\n");
    }
}

// These texts are valid UTF-8, so they get past the encoding check and are refused as numbers
// instead. Common controls are shown by their short C escapes and the others by code point. A
// typed backslash is doubled, so it can't be mistaken for the start of an escape.
TEST(HostileText, ControlAndInvisibleCharactersAreShownEscaped) {
    // The last text is the two-byte form of U+009B: 0xC2 0x9B gives (2 << 6) + 0x1B = 0x9B. Its
    // literal is split because the 2 that follows would be read as a further hex digit.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"\x1b]0;x\a", "<U+001B>]0;x\\a"},
        {"0.3\r", "0.3\\r"},
        {"0.3\n1", "0.3\\n1"},
        {"\t0.3\x7f", "\\t0.3<U+007F>"},
        {"0.3\u00A0", "0.3<U+00A0>"},
        {"0.3\u200B", "0.3<U+200B>"},
        {"\uFEFF0.3", "<U+FEFF>0.3"},
        {"0.3\u202E", "0.3<U+202E>"},
        {"0\\.3", "0\\\\.3"},
        {"\xC2\x9B"
         "2J",
         "<U+009B>2J"},
    };
    for (const auto& c : cases) {
        // Traced in its escaped form, which keeps the raw control characters out of this trace
        // line.
        SCOPED_TRACE(c.shown);
        expect_refused_everywhere(c.text, "kelvasto: \"" + c.shown + "\": not a number\n");
        // The exact comparison above trusts the expected string of the table; this run puts the
        // bytes really written through the terminal check as well.
        const std::string written = run_program({"--report", c.text}).err;
        EXPECT_TRUE(terminal_safe(written)) << written;
    }
}

TEST(HostileText, ALongRefusedTextIsShortenedWithoutSplittingACharacter) {
    // 100,000 characters exceed 32767, so the reason given is the length, although the text is no
    // number either.
    const auto huge = run_program({"--report", std::string(100'000, 'x')});
    EXPECT_EQ(huge.status, 2);
    // The echo stops after 40 characters and an ellipsis marks the cut, so the message stays short
    // however long the text is.
    EXPECT_EQ(huge.err, "kelvasto: \"" + std::string(40, 'x') +
                            "…\": the text is longer than the input box holds (32767 characters)\n");

    // A character outside the first plane right at the cut is kept whole or left out whole.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // The first emoji is the 40th character and the second the 41st, so one is kept and one
    // dropped. In UTF-16 each takes two units, so a cut after 40 units would fall inside the
    // first. The whole text has 45 units, well within the box, hence the other reason.
    const auto at_cut = run_program({"--report", std::string(39, 'x') + emoji + emoji + "yy"});
    EXPECT_EQ(at_cut.err, "kelvasto: \"" + std::string(39, 'x') + emoji + "…\": not a number\n");
}

TEST(HostileText, ATextLongerThanTheInputBoxHoldsIsRefusedNeverCut) {
    const Scratch scratch;
    // 40,000 characters that would read as 0.1 if cut anywhere after the "1".
    const std::string too_long = "0.1" + std::string(40'000 - 3, '0');
    // The 40 characters echoed are "0.1" and 37 zeros.
    expect_refused_everywhere(too_long, "kelvasto: \"0.1" + std::string(37, '0') +
                                            "…\": the text is longer than the input box holds "
                                            "(32767 characters)\n");

    // The longest text the box holds is read whole, the same in both modes.
    const std::string longest = "0.7" + std::string(32767 - 3, '0');
    const auto report = run_program({"--report", longest});
    EXPECT_EQ(report.status, 0) << report.err;
    // The code 10110011 is 179, and 0.7 × 256 = 179.2, so the thousands of trailing zeros have not
    // changed the value.
    EXPECT_TRUE(has(report.out, " A-D変換値 = 10110011")) << report.out;
    const fs::path file = scratch / "longest.png";
    const auto picture = run_program({"--screenshot", file.string(), "--input", longest});
    EXPECT_EQ(picture.status, 0) << picture.err;
    EXPECT_TRUE(fs::exists(file));
    fs::remove(file);

    // The box counts characters, not bytes, and one outside the first plane takes two places.
    const std::string full_width_longest = "０．７" + std::string(32767 - 3, '0');
    EXPECT_TRUE(has(run_program({"--report", full_width_longest}).out, " A-D変換値 = 10110011"));
    // 32766 spaces and one emoji are 32767 code points but 32,768 places, one too many. Counting
    // code points would let the text through.
    const std::string wide_too_long = std::string(32766, ' ') + "\xF0\x9F\x98\x80";
    EXPECT_TRUE(has(run_program({"--report", wide_too_long}).err, "longer than the input box holds"));
}

// Each row reaches stderr by its own message, so escaping missed in one of them shows up here.
// Status 1 goes with a file that could not be written; status 2 goes with a bad argument, usually
// followed by the hint line. The newline inside an argument must come out escaped, or the message
// would break into further lines.
TEST(HostileText, FileNamesAndValuesAreEchoedEscapedAndShortened) {
    const Scratch scratch;
    const std::string hint = "Try 'kelvasto --help'.\n";
    const std::string folder = scratch.folder().string();
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {{"--handout", "/nonexistent/\x1b]0;TITLE\a.pdf"},
         1,
         "kelvasto: could not write /nonexistent/<U+001B>]0;TITLE\\a.pdf: No such file or directory\n"},
        {{"--figure", "sar", "/nonexistent/a\nb.svg"},
         1,
         "kelvasto: could not write /nonexistent/a\\nb.svg: No such file or directory\n"},
        {{"--signal-table", "sine", "--frequency", "1\x1b[31m\nX"},
         2,
         "kelvasto: --frequency needs a fraction of the clock F, not '1<U+001B>[31m\\nX'\n" + hint},
        {{"--figure", "sar\x1b[31m\nX", folder + "/x.png"},
         2,
         "kelvasto: --figure: no figure named 'sar<U+001B>[31m\\nX'; --figure list names them\n"},
        {{"--report", "0.3", "--lang", "e\x1b[31m\nX"},
         2,
         "kelvasto: --lang: e<U+001B>[31m\\nX not in {ja,en}\n" + hint},
        {{"--report", "0.3", "--bits", "8\x1b[2J"},
         2,
         "kelvasto: --bits: Value 8<U+001B>[2J is not a whole number\n" + hint},
        {{"--report", "0.3", "--\x1b[2J"}, 2, "kelvasto: unknown argument '--<U+001B>[2J'\n" + hint},
        // The toolkit would write a name that is not UTF-8 under another name.
        {{"--figure", "sar", folder + "/a\xFF.svg"},
         2,
         "kelvasto: the file name " + folder + "/a\\xFF.svg is not valid UTF-8\n" + hint},
        {{"--signal-table", "sine", "--amplitude", std::string(120'000, 'x')},
         2,
         "kelvasto: --amplitude needs a number A, not '" + std::string(40, 'x') + "…'\n" + hint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto o = run_program(c.arguments);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.err, c.err);
        EXPECT_FALSE(fs::exists(folder + "/x.png"));
        EXPECT_FALSE(fs::exists(folder + "/a\xFF.svg"));
        // 0xEF 0xBF 0xBD is U+FFFD, the replacement character that a lossy conversion puts in
        // place of the byte 0xFF. The file must not turn up under that name either.
        EXPECT_FALSE(fs::exists(folder + "/a\xEF\xBF\xBD.svg")) << "nor under another name";
    }

    // A long file name is shown up to its first 200 characters.
    const std::string long_name = "/nonexistent/" + std::string(120'000, 'y') + ".pdf";
    const auto o = run_program({"--handout", long_name});
    EXPECT_EQ(o.status, 1);
    // rfind from position 0 matches at the very start or not at all, which makes it a prefix test.
    // The 200 characters are the 13 of "/nonexistent/" and 187 times y; the system's reason after
    // the colon is left open.
    EXPECT_EQ(o.err.rfind("kelvasto: could not write " + long_name.substr(0, 200) + "…: ", 0), 0u) << o.err;
    EXPECT_TRUE(terminal_safe(o.err)) << o.err;
}

// Opening a FIFO for writing blocks until something reads from it, so a program that simply opened
// its output file would hang here. The kind of file has to be found out before any such open.
TEST(HostileText, AFifoASocketOrADeviceIsRefusedAtOnce) {
    const Scratch scratch;
    const fs::path fifo = scratch / "f.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path socket_file = scratch / "s.svg";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first because string::copy adds no terminator; copying at most one byte less than the
    // array holds leaves a zero at the end. The scratch path has to fit into that space.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket_file.string().copy(address.sun_path, sizeof address.sun_path - 1);
    // bind is what creates the socket file on disk, so it must succeed before the cases run.
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const struct {
        std::vector<std::string> arguments;
        std::string file;
    } cases[] = {
        {{"--figure", "sar"}, fifo.string()},
        {{"--figure", "signal-time"}, fifo.string()},
        {{"--handout"}, fifo.string()},
        {{"--screenshot"}, fifo.string()},
        {{"--figure", "sar"}, socket_file.string()},
        {{"--worksheet"}, "/dev/full"},
        {{"--figure", "transfer"}, "/dev/zero"},
    };
    for (const auto& c : cases) {
        // timeout ends a hanging program after 10 seconds and then returns 124, so a blocked open
        // shows as a wrong status and does not stall the test run. The argument words are joined
        // unquoted and must stay free of shell characters; the file name is quoted.
        std::string command = "timeout 10 '" KELVASTO_EXECUTABLE "'";
        for (const auto& word : c.arguments) command += " " + word;
        SCOPED_TRACE(command + " " + c.file);
        const auto o = kelvasto_test::run_shell(command + " '" + c.file + "'");
        EXPECT_EQ(o.status, 1) << "124: it waited for a reader";
        EXPECT_EQ(o.err, "kelvasto: could not write " + c.file +
                             ": a FIFO, a socket or a device is not written to\n");
    }
    ::close(listening);
    // /dev/null takes anything.
    const auto nothing = run_program({"--figure", "sar", "/dev/null"});
    EXPECT_EQ(nothing.status, 0);
    EXPECT_EQ(nothing.err, "");
}

TEST(HostileEnvironment, ASettingsFileFarTooLargeIsSetAsideAndTheDefaultsUsed) {
    const Scratch scratch;
    const fs::path settings = scratch / "Kelvasto/kelvasto.conf";
    fs::create_directories(settings.parent_path());
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG for messages, so one inherited
    // from the tester's shell could hide the English desktop meant here.
    const kelvasto_test::EnvironmentChanges english{{"XDG_CONFIG_HOME", scratch.folder().string()},
                                                    {"LANGUAGE", std::nullopt},
                                                    {"LC_ALL", std::nullopt},
                                                    {"LC_MESSAGES", std::nullopt},
                                                    {"LANG", "en_US.UTF-8"}};
    const fs::path figure = scratch / "sar.svg";
    // The small file comes first and shows that the setting is read at all. Without that pass,
    // English in the second one would prove nothing. The second file is padded by 1 MiB.
    for (const std::size_t padding : {std::size_t{0}, std::size_t{1} << 20}) {
        SCOPED_TRACE(padding);
        // Japanese chosen in 解説's settings, on an English desktop.
        std::ofstream(settings) << "[General]\nlanguage=ja\n" << std::string(padding, '#') << "\n";
        const auto o = run_program({"--figure", "sar", figure.string()}, english);
        EXPECT_EQ(o.status, 0);
        const std::string svg = kelvasto_test::slurp(figure);
        if (padding == 0) {
            EXPECT_EQ(o.err, "");
            EXPECT_TRUE(has(svg, "ステップ")) << "the setting is used";
            continue;
        }
        EXPECT_EQ(o.err, "kelvasto: the settings file " + settings.string() +
                             " is too large; it is moved to " + settings.string() +
                             ".too-large and the defaults are used\n");
        EXPECT_FALSE(has(svg, "ステップ")) << "the desktop's English, the default";
        EXPECT_FALSE(fs::exists(settings));
        // The 23 bytes are the section line (10), the language line (12) and the last newline (1),
        // so the file moved aside must have 1,048,599 bytes.
        EXPECT_EQ(fs::file_size(settings.string() + ".too-large"), padding + 23) << "kept whole";
    }
}

TEST(HostileEnvironment, WithoutAJapaneseFontThePictureIsMadeAndOneLineNamesThePackage) {
    const Scratch scratch;
    const fs::path folder = scratch / "fonts";
    fs::create_directories(folder / "empty");
    const fs::path config = folder / "fonts.conf";
    // FONTCONFIG_FILE makes fontconfig read this file in place of the system's, and its one font
    // folder is empty, so no installed face is found. The cache also lies in the scratch folder,
    // which keeps this run out of the user's own font cache.
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                          << "<fontconfig><dir>" << (folder / "empty").string() << "</dir><cachedir>"
                          << (folder / "cache").string() << "</cachedir></fontconfig>\n";
    const fs::path file = scratch / "nofont.png";
    const auto o = run_program({"--screenshot", file.string()}, {{"FONTCONFIG_FILE", config.string()}});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(line_count(o.err), 1) << o.err;
    EXPECT_TRUE(has(o.err, "Japanese")) << o.err;
    EXPECT_TRUE(has(o.err, "fonts-vlgothic")) << o.err;
    EXPECT_TRUE(fs::exists(file));
    fs::remove(file);
    fs::remove_all(folder);
}

// No arguments means the main window. A mistyped platform must be told apart from a missing
// display, so the message has to name the value, the variable and a platform that would work, and
// must not be the display message.
TEST(HostileEnvironment, APlatformThatDoesNotExistIsNamed) {
    const auto o = run_program({}, {{"QT_QPA_PLATFORM", "nonsense"}});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(line_count(o.err), 1) << o.err;
    EXPECT_TRUE(has(o.err, "\"nonsense\"")) << o.err;
    EXPECT_TRUE(has(o.err, "QT_QPA_PLATFORM")) << o.err;
    EXPECT_TRUE(has(o.err, "offscreen")) << "the platforms there are: " << o.err;
    EXPECT_FALSE(has(o.err, "no display could be opened")) << o.err;
}

TEST(HostileEnvironment, AScaleFactorThatIsNoPositiveNumberIsNamedAndIgnored) {
    const Scratch scratch;
    // Zero and -2 are numbers but not positive, abc is no number, and inf and nan are accepted by
    // common float parsers, so a successful parse alone is not enough.
    for (const char* factor : {"0", "-2", "abc", "inf", "nan"}) {
        SCOPED_TRACE(factor);
        const fs::path file = scratch / "scale.png";
        const auto o = run_program({"--screenshot", file.string()}, {{"QT_SCALE_FACTOR", factor}});
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, std::string("kelvasto: QT_SCALE_FACTOR=") + factor +
                             " is not a positive number and is ignored\n");
        // 164 pixels is the height at scale 1. A missing or unreadable file loads as a null image
        // of height 0, so this also checks that a picture was written.
        EXPECT_EQ(QImage(QString::fromStdString(file.string())).height(), 164) << "drawn at scale 1";
        fs::remove(file);
    }
}

TEST(HostileEnvironment, WithoutADisplayEveryWindowSaysOnlyOurLine) {
    // Qt's own fatal text ends in advice to reinstall, which would not help here. In a
    // Wayland session Qt picks its platform itself, which nobody named.
    for (const char* platform : {"xcb", "chosen by Qt for XDG_SESSION_TYPE=wayland"}) {
        // The second string is just a label for the trace: in that pass QT_QPA_PLATFORM is removed
        // and XDG_SESSION_TYPE is set to wayland.
        const bool named = std::string_view(platform) == "xcb";
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{}, {"--explain"}, {"--lesson", "0.3"}, {"--signal"}}) {
            // The main window has no argument to show, and front() on an empty vector is
            // undefined, so a label takes its place.
            SCOPED_TRACE(std::string(platform) + ": " + (arguments.empty() ? "Form1" : arguments.front()));
            const auto o = run_program(
                arguments,
                {{"XDG_RUNTIME_DIR", std::nullopt},
                 {"DISPLAY", std::nullopt},
                 {"WAYLAND_DISPLAY", std::nullopt},
                 {"XDG_SESSION_TYPE", named ? std::nullopt : std::optional<std::string>("wayland")},
                 {"QT_QPA_PLATFORM", named ? std::optional<std::string>(platform) : std::nullopt}});
            EXPECT_EQ(o.status, 1);
            EXPECT_EQ(o.err, "kelvasto: no display could be opened (DISPLAY=unset)\n");
        }
    }
}

// Qt can warn on stderr when XDG_RUNTIME_DIR is unset. A picture needs no display, so the run must
// succeed with that stream empty.
TEST(HostileEnvironment, APictureInABareEnvironmentPrintsNothing) {
    const Scratch scratch;
    const fs::path file = scratch / "bare.png";
    const auto o = run_program({"--screenshot", file.string()},
                               {{"XDG_RUNTIME_DIR", std::nullopt}, {"DISPLAY", std::nullopt}});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    fs::remove(file);
}

}  // namespace
