// SPDX-License-Identifier: GPL-3.0-or-later
// --figure as users run it: a whole process, offscreen, its files read back.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/kelvasto_program.h"
#include "support/scratch.h"

namespace {

using kelvasto_test::run_program;

// Binary mode keeps the bytes as written. A file that cannot be opened yields an empty string, so
// a search in it finds nothing and the expectation fails.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const kelvasto_test::EnvironmentChanges kOffscreen{{"DISPLAY", std::nullopt},
                                                   {"WAYLAND_DISPLAY", std::nullopt}};

// The names are taken from the program's own list, so each listed figure is written without being
// named here. The SVG run also passes an input, bits and cycles, while the PNG run leaves them to
// the defaults.
TEST(FigureCommand, ListNamesEveryFigureAndEachIsWrittenAsSvgAndPng) {
    const auto listed = run_program({"--figure", "list"}, kOffscreen);
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::istringstream lines(listed.out);
    std::string line;
    int names = 0;
    kelvasto_test::Scratch scratch;
    while (std::getline(lines, line)) {
        // The name ends at the first space; on a line without one, find returns npos and substr
        // takes the whole line.
        const std::string name = line.substr(0, line.find(' '));
        ++names;
        SCOPED_TRACE(name);
        const auto svg = scratch / (name + ".svg");
        // Nothing but the file's extension tells the command which format to write.
        const auto png = scratch / (name + ".png");
        ASSERT_EQ(
            run_program({"--figure", name, svg.string(), "0.7", "--bits", "6", "--cycles", "40"}, kOffscreen)
                .status,
            0);
        ASSERT_EQ(run_program({"--figure", name, png.string()}, kOffscreen).status, 0);
        EXPECT_NE(contents(svg).find("<svg"), std::string::npos);
        // QImage is null when the file is missing or cannot be decoded, so this shows that the PNG
        // is a readable picture.
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
    }
    // The fixed count also keeps an empty list from passing, as the loop would then check nothing.
    EXPECT_EQ(names, 7);
    // Equal positions mean that the first mention of the name is followed by the two spaces that
    // set off its description.
    EXPECT_EQ(listed.out.find("sar-diagram"), listed.out.find("sar-diagram  "));
}

// A slide can be searched for the diagram's values: they stand in the SVG as text.
TEST(FigureCommand, ADiagramsValuesStandInTheSvgAsText) {
    kelvasto_test::Scratch scratch;
    const auto sar = scratch / "sar.svg";
    const auto ds = scratch / "ds.svg";
    // At step 3 the trial is 01100000, 96/256 = 0.375. The input 0.3 is below it, so the bit is
    // dropped and the register returns to 01000000.
    ASSERT_EQ(run_program({"--figure", "sar-diagram", sar.string(), "0.3", "--step", "3"}, kOffscreen).status,
              0);
    // Cycle 2 starts from 0.3 - 1, about -0.7, and adding the input gives about -0.4; the long
    // digits are those values exactly, starting from the float nearest 0.3.
    ASSERT_EQ(run_program({"--figure", "delta-sigma-diagram", ds.string(), "0.3", "--cycle", "2"}, kOffscreen)
                  .status,
              0);
    // The angle brackets tie a value to the edges of its text element, so 0.375 cannot match
    // inside a longer number.
    for (const char* value : {">0.375<", "01100000", "01000000", ">0.300000011920928955078125<"})
        EXPECT_NE(contents(sar).find(value), std::string::npos) << value;
    for (const char* value :
         {"0.300000011920928955078125<", "-0.39999997615814208984375<", "-0.699999988079071044921875<"})
        EXPECT_NE(contents(ds).find(value), std::string::npos) << value;
}

TEST(FigureCommand, RefusalsAreOneLineAndNothingIsWritten) {
    kelvasto_test::Scratch scratch;
    const auto file = scratch / "f.svg";
    const struct {
        std::vector<std::string> arguments;
        // 2 is a command line that is refused, such as cycle 6 of 5; 1 is a sound command whose
        // file cannot be written. /dev/full opens but fails on writing, which a missing folder
        // does not cover.
        int status;
    } cases[] = {
        {{"--figure", "nothing", file.string()}, 2},
        {{"--figure", "sar", file.string(), "0.3x"}, 2},
        {{"--figure", "sar"}, 2},
        {{"--figure", "list", "more"}, 2},
        {{"--figure", "sar-diagram", file.string(), "--step", "9"}, 2},
        {{"--figure", "sar-diagram", file.string(), "--step", "2", "--cycle", "2"}, 2},
        {{"--figure", "delta-sigma-diagram", file.string(), "--cycles", "5", "--cycle", "6"}, 2},
        {{"--step", "2"}, 2},
        {{"--figure", "sar", (scratch / "no" / "such" / "folder.svg").string()}, 1},
        {{"--figure", "sar", "/dev/full"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[c.arguments.size() - 1]);
        const auto outcome = run_program(c.arguments, kOffscreen);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        // A refused command line may add a second line with a "Try" hint; a failed write has
        // exactly one line.
        EXPECT_EQ(kelvasto_test::line_count(outcome.err),
                  c.status == 2 && outcome.err.find("Try") != std::string::npos ? 2 : 1)
            << outcome.err;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // An empty folder also rules out leftovers under another name and a "no/such" folder made on
    // the way.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.folder()));
}

}  // namespace
