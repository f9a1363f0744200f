// SPDX-License-Identifier: GPL-3.0-or-later
// --figure as users run it: a whole process, offscreen, its files read back.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/kelvasto_program.h"
#include "support/scratch.h"

namespace {

using kelvasto_test::run_program;

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const kelvasto_test::EnvironmentChanges kOffscreen{{"DISPLAY", std::nullopt},
                                                   {"WAYLAND_DISPLAY", std::nullopt}};

TEST(FigureCommand, ListNamesEveryFigureAndEachIsWrittenAsSvgAndPng) {
    const auto listed = run_program({"--figure", "list"}, kOffscreen);
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::istringstream lines(listed.out);
    std::string line;
    int names = 0;
    kelvasto_test::Scratch scratch;
    while (std::getline(lines, line)) {
        const std::string name = line.substr(0, line.find(' '));
        ++names;
        SCOPED_TRACE(name);
        const auto svg = scratch / (name + ".svg");
        const auto png = scratch / (name + ".png");
        // 信号's plots take a shape and the input's settings, 解説's figures a text.
        const bool signal = name.starts_with("signal-");
        ASSERT_EQ(
            run_program(signal ? std::vector<std::string>{"--figure", name, svg.string(), "triangle",
                                                          "--order", "2", "--cycles", "1024", "--bits", "6"}
                               : std::vector<std::string>{"--figure", name, svg.string(), "0.7", "--bits",
                                                          "6", "--cycles", "40"},
                        kOffscreen)
                .status,
            0);
        ASSERT_EQ(run_program({"--figure", name, png.string()}, kOffscreen).status, 0);
        EXPECT_NE(contents(svg).find("<svg"), std::string::npos);
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
    }
    EXPECT_EQ(names, 12);
    EXPECT_EQ(listed.out.find("sar-diagram"), listed.out.find("sar-diagram  "));
}

// A slide can be searched for the diagram's values: they stand in the SVG as text.
TEST(FigureCommand, ADiagramsValuesStandInTheSvgAsText) {
    kelvasto_test::Scratch scratch;
    const auto sar = scratch / "sar.svg";
    const auto ds = scratch / "ds.svg";
    ASSERT_EQ(run_program({"--figure", "sar-diagram", sar.string(), "0.3", "--step", "3"}, kOffscreen).status,
              0);
    ASSERT_EQ(run_program({"--figure", "delta-sigma-diagram", ds.string(), "0.3", "--cycle", "2"}, kOffscreen)
                  .status,
              0);
    for (const char* value : {">0.375<", "01100000", "01000000", ">0.300000011920928955078125<"})
        EXPECT_NE(contents(sar).find(value), std::string::npos) << value;
    for (const char* value :
         {"0.300000011920928955078125<", "-0.39999997615814208984375<", "-0.699999988079071044921875<"})
        EXPECT_NE(contents(ds).find(value), std::string::npos) << value;
}

// A plot of 信号 written as its Save writes it: its numbers are the command line's
// rows for the same settings, and its picture says the SQNR the command line measures.
TEST(FigureCommand, ASignalPlotsNumbersAndSqnrAreTheCommandLines) {
    kelvasto_test::Scratch scratch;
    const std::vector<std::string> settings{"--order",     "2",      "--cycles",    "4096",
                                            "--frequency", "5/4096", "--amplitude", "0.25"};
    const auto with = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), settings.begin(), settings.end());
        return run_program(arguments, kOffscreen);
    };
    // Each line of the plot's table begins with the command line's row.
    const auto begins_each = [](const std::string& table, const std::string& rows) {
        std::istringstream plot(table), cli(rows);
        std::string ours, theirs;
        int lines = 0;
        while (std::getline(cli, theirs)) {
            if (!std::getline(plot, ours) || ours.rfind(theirs, 0) != 0) return -1;
            ++lines;
        }
        return lines;
    };
    const auto time = scratch / "time.csv";
    ASSERT_EQ(with({"--figure", "signal-time", time.string(), "sine"}).status, 0);
    const auto rows = with({"--signal-table", "sine", "--format", "csv"});
    ASSERT_EQ(rows.status, 0) << rows.err;
    EXPECT_EQ(begins_each(contents(time), rows.out), 4097);
    const auto spectrum = scratch / "spectrum.csv";
    ASSERT_EQ(with({"--figure", "signal-spectrum", spectrum.string()}).status, 0);
    const auto bins = with({"--spectrum", "sine", "--format", "csv"});
    ASSERT_EQ(bins.status, 0) << bins.err;
    EXPECT_EQ(begins_each(contents(spectrum), bins.out), 2050);
    const auto svg = scratch / "spectrum.svg";
    ASSERT_EQ(with({"--figure", "signal-spectrum", svg.string(), "--osr", "16", "--lang", "en"}).status, 0);
    const auto sqnr = with({"--spectrum", "sine", "--osr", "16", "--format", "json"});
    const std::size_t at = sqnr.out.find("\"sqnr_db\":");
    ASSERT_NE(at, std::string::npos) << sqnr.out.substr(sqnr.out.size() - 300);
    const double measured = std::stod(sqnr.out.substr(at + 10));
    const std::string note = "SQNR at OSR 16: " + QString::number(measured, 'f', 1).toStdString() + " dB";
    EXPECT_NE(contents(svg).find(note), std::string::npos) << note;
}

// The command line's in-band SQNR of a sine of amplitude 0.25 for the settings, or "".
std::string cli_sqnr(std::vector<std::string> settings, int order, int osr) {
    settings.insert(settings.end(), {"--order", std::to_string(order), "--osr", std::to_string(osr),
                                     "--format", "json", "--amplitude", "0.25"});
    settings.insert(settings.begin(), {"--spectrum", "sine"});
    const auto outcome = run_program(settings, kOffscreen);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const std::string last = outcome.out.substr(outcome.out.rfind("\"sqnr_db\":") + 10);
    return last.substr(0, last.find('}'));
}

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream cells(line + ",");
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    return fields;
}

// The SQNR plot's numbers: each order's measured ratio the command line's for its
// settings at every ratio whose band holds the tone (none where it does not), and
// the textbook's and the converter's lines their formulas:
//   10 log10((A^2 / 2) / ((1/12) pi^2L / (2L + 1) R^-(2L + 1))),
//   6.02 N + 1.76 + 20 log10(A / 0.5).
TEST(FigureCommand, TheSqnrPlotsNumbersAreTheCommandLinesAndTheTextbooks) {
    kelvasto_test::Scratch scratch;
    const auto csv = scratch / "sqnr.csv";
    // 5 periods in 4,096 cycles lie within the bands up to OSR 256's (bins 3 to 8), 31
    // in 65,536 within OSR 1024's (bins 3 to 32).
    for (const auto& [settings, most] :
         {std::pair{std::vector<std::string>{"--cycles", "4096", "--frequency", "5/4096"}, 256},
          std::pair{std::vector<std::string>{"--bits", "12"}, 1024}}) {
        SCOPED_TRACE(settings.front());
        std::vector<std::string> arguments{"--figure", "signal-sqnr", csv.string(),
                                           "sine",     "--amplitude", "0.25"};
        arguments.insert(arguments.end(), settings.begin(), settings.end());
        const auto figure = run_program(arguments, kOffscreen);
        ASSERT_EQ(figure.status, 0) << figure.err;
        std::istringstream lines(contents(csv));
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line,
                  "osr,measured_order_1,measured_order_2,textbook_order_1,textbook_order_2,successive_"
                  "approximation");
        const int bits = settings.front() == "--bits" ? 12 : 8;
        std::vector<std::string> cli_settings = settings;
        if (bits == 12) cli_settings.clear();
        int osr = 4;
        for (; std::getline(lines, line); osr *= 2) {
            SCOPED_TRACE(line);
            const std::vector<std::string> row = fields_of(line);
            ASSERT_EQ(row.size(), 6U);
            EXPECT_EQ(row[0], std::to_string(osr));
            // The far end of the shorter record is read in one run of the command line only.
            if (osr <= most && (osr == most || osr == 16)) {
                EXPECT_EQ(row[1], cli_sqnr(cli_settings, 1, osr));
                EXPECT_EQ(row[2], cli_sqnr(cli_settings, 2, osr));
            }
            EXPECT_EQ(row[1].empty(), osr > most);
            EXPECT_EQ(row[2].empty(), osr > most);
            for (int order : {1, 2}) {
                const double noise = std::pow(std::numbers::pi, 2 * order) / (2 * order + 1) /
                                     std::pow(osr, 2 * order + 1) / 12.0;
                const double expected = 10.0 * std::log10(0.25 * 0.25 / 2.0 / noise);
                EXPECT_NEAR(std::stod(row[static_cast<std::size_t>(2 + order)]), expected, 1e-9) << order;
            }
            EXPECT_NEAR(std::stod(row[5]), 6.02 * bits + 1.76 + 20.0 * std::log10(0.25 / 0.5), 1e-9);
        }
        EXPECT_EQ(osr, 2048) << "rows for OSR 4 to 1024";
    }
}

// The time plots show the window's first 128 cycles, their axis labelled in whole cycles at round steps.
// Every text an SVG draws, each followed by "|".
std::string svg_texts(const std::filesystem::path& svg) {
    std::string texts;
    const std::string drawn = contents(svg);
    for (std::size_t at = drawn.find("<text"); at != std::string::npos; at = drawn.find("<text", at + 1)) {
        const std::size_t from = drawn.find('>', at) + 1;
        texts += drawn.substr(from, drawn.find('<', from) - from) + "|";
    }
    return texts;
}

// A figure's legend names each line it draws, and no line the input leaves empty.
TEST(FigureCommand, ALegendNamesEachLineDrawnAndNoOther) {
    const struct {
        std::vector<std::string> arguments;
        std::vector<const char*> named, not_named;
    } cases[] = {
        // Names the plots' titles do not hold.
        {{"signal-time", "sine"},
         {"移動平均", "sinc² 間引きフィルタ", "逐次比較 (保持)"},
         {"過負荷の始まり"}},
        {{"signal-modulator", "sine"}, {"積分器 1"}, {"積分器 2", "過負荷の始まり"}},
        {{"signal-modulator", "constant", "--offset", "1.2", "--order", "2"},
         {"積分器 1", "積分器 2", "過負荷の始まり"},
         {"繰り返しの始まり"}},
        {{"signal-spectrum", "sine"}, {"信号帯域", "理想の雑音伝達"}, {}},
    };
    kelvasto_test::Scratch scratch;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments[1]);
        const auto svg = scratch / "figure.svg";
        std::vector<std::string> arguments{"--figure", c.arguments.front(), svg.string()};
        arguments.insert(arguments.end(), c.arguments.begin() + 1, c.arguments.end());
        ASSERT_EQ(run_program(arguments, kOffscreen).status, 0);
        // A line of mixed scripts is written in runs of one font each.
        std::string texts = svg_texts(svg);
        std::erase(texts, '|');
        for (const char* name : c.named)
            EXPECT_NE(texts.find(name), std::string::npos) << name << ": " << texts;
        for (const char* name : c.not_named) EXPECT_EQ(texts.find(name), std::string::npos) << name;
    }
}

TEST(FigureCommand, TheTimePlotsShowTheWindowsFirstCycles) {
    kelvasto_test::Scratch scratch;
    for (const char* name : {"signal-time", "signal-modulator"}) {
        SCOPED_TRACE(name);
        const auto svg = scratch / (std::string(name) + ".svg");
        ASSERT_EQ(run_program({"--figure", name, svg.string(), "sine"}, kOffscreen).status, 0);
        const std::string texts = svg_texts(svg);
        EXPECT_NE(texts.find("|0|20|40|60|80|100|120|"), std::string::npos) << texts;
    }
}

// A tone of amplitude 0 has no SQNR and its lines no value: the plots leave them out,
// writing no number that is none and saying nothing on stderr.
TEST(FigureCommand, ASilentInputsPlotsHoldOnlyNumbers) {
    kelvasto_test::Scratch scratch;
    for (const char* name : {"signal-sqnr", "signal-spectrum"}) {
        SCOPED_TRACE(name);
        const auto svg = scratch / (std::string(name) + ".svg");
        const auto outcome =
            run_program({"--figure", name, svg.string(), "sine", "--amplitude", "0"}, kOffscreen);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        const std::string drawn = contents(svg);
        ASSERT_NE(drawn.find("</svg>"), std::string::npos);
        for (const char* none :
             {"\"nan\"", "\"-nan\"", "\"inf\"", "\"-inf\"", " nan", " inf", ",nan", ",inf"})
            EXPECT_EQ(drawn.find(none), std::string::npos) << none;
    }
}

// A file's suffix, in any case, names what is written: 解説's figures as SVG or PNG,
// 信号's plots as CSV too, a name without a suffix as PNG. Any other suffix is refused
// in one line and the hint, and nothing is written.
TEST(FigureCommand, TheSuffixNamesTheFormatAndOneItCannotWriteIsRefused) {
    kelvasto_test::Scratch scratch;
    const struct {
        const char* figure;
        const char* file;
        const char* begins;  // the format's first bytes
    } written[] = {
        {"signal-time", "S.CSV", "cycle,input,integrator_1,bit,"},
        {"signal-sqnr", "q.Csv", "osr,measured_order_1,"},
        {"signal-spectrum", "P.SVG", "<?xml"},
        {"signal-modulator", "m.PNG", "\x89PNG"},
        {"sar", "X.Svg", "<?xml"},
        {"sar", "noext", "\x89PNG"},
    };
    for (const auto& w : written) {
        SCOPED_TRACE(w.file);
        const auto outcome = run_program({"--figure", w.figure, (scratch / w.file).string()}, kOffscreen);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(contents(scratch / w.file).substr(0, std::string(w.begins).size()), w.begins);
    }
    const struct {
        const char* figure;
        const char* file;
        const char* formats;
    } refused[] = {
        {"sar", "a.csv", ".svg or .png"},
        {"transfer", "a.pdf", ".svg or .png"},
        {"sar-diagram", "d.CSV", ".svg or .png"},
        {"signal-time", "x.txt", ".svg, .png or .csv"},
        {"signal-spectrum", "y.PDF", ".svg, .png or .csv"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.file);
        const std::string file = (scratch / r.file).string();
        const auto outcome = run_program({"--figure", r.figure, file}, kOffscreen);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, std::string("kelvasto: --figure ") + r.figure + " writes only a " + r.formats +
                                   " file, not '" + file + "'\nTry 'kelvasto --help'.\n");
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST(FigureCommand, RefusalsAreOneLineAndNothingIsWritten) {
    kelvasto_test::Scratch scratch;
    const auto file = scratch / "f.svg";
    const struct {
        std::vector<std::string> arguments;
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
        {{"--figure", "signal-time", file.string(), "0.3"}, 2},
        {{"--figure", "signal-sqnr", file.string(), "--cycles", "40"}, 2},
        {{"--figure", "signal-spectrum", file.string(), "--amplitude", "2"}, 2},
        {{"--figure", "sar", file.string(), "--order", "2"}, 2},
        {{"--figure", "signal-modulator", "/dev/full"}, 1},
        {{"--figure", "sar", (scratch / "no" / "such" / "folder.svg").string()}, 1},
        {{"--figure", "sar", "/dev/full"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[c.arguments.size() - 1]);
        const auto outcome = run_program(c.arguments, kOffscreen);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        EXPECT_EQ(kelvasto_test::line_count(outcome.err),
                  c.status == 2 && outcome.err.find("Try") != std::string::npos ? 2 : 1)
            << outcome.err;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.folder()));
}

}  // namespace
