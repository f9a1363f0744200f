// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversion_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_surface.h"
#include "support/worked_reports.h"

namespace {

using kelvasto_test::RecordingSurface;

constexpr forms::Rgb kBlack{0, 0, 0};
constexpr forms::Rgb kLightRed{255, 0, 0};
// Line places are compared with ==, so they are built from the surface's own line height instead
// of typed numbers.
constexpr float h = RecordingSurface::kLine;

struct ExpectedLine {
    float y;
    forms::Rgb colour;
    std::string text;
};

// Checks each listed line's whole text, then every run drawn at that height, since a line may be
// drawn in several pieces and a single piece in the wrong colour must not pass.
void expect_report(const RecordingSurface& surface, const std::vector<ExpectedLine>& lines) {
    for (const auto& line : lines) {
        EXPECT_EQ(surface.line_at(line.y), line.text) << "line at y " << line.y;
        for (const auto& run : surface.runs) {
            if (run.y == line.y) {
                EXPECT_EQ(run.colour, line.colour) << "'" << run.text << "' at y " << line.y;
                EXPECT_TRUE(run.persistent) << run.text;
            }
        }
    }
    std::size_t drawn_lines = 0;
    for (const auto& line : lines) drawn_lines += surface.line_at(line.y).empty() ? 0 : 1;
    EXPECT_EQ(drawn_lines, lines.size());
}

// Where the window prints each line of an 8-bit report, in which colour: the stream
// heading and the stream at the top, the four step lines below, then the final code.
std::vector<ExpectedLine> placed(const kelvasto_test::ReportLines& lines) {
    // The report's lines are indexed 0 for the stream heading, 1 for the stream, 2 to 5 for the
    // steps and 6 for the final code.
    std::vector<ExpectedLine> placed = {{700, kLightRed, std::string(lines[0])},
                                        {700 + h, kLightRed, std::string(lines[1])}};
    // Eight steps, two to a line, fill four lines: steps 7 and 8 stand at 1450 + 3h and the final
    // code follows at 1450 + 4h.
    for (int i = 0; i < 4; ++i)
        placed.push_back({1450 + static_cast<float>(i) * h, kBlack, std::string(lines[2 + i])});
    placed.push_back({1450 + 4 * h, kLightRed, std::string(lines[6])});
    return placed;
}

TEST(ConversionReport, WorkedExamplesLineByLine) {
    const struct {
        const char* input;
        const kelvasto_test::ReportLines& lines;
    } examples[] = {{"0.3", kelvasto_test::kReport03Lines}, {"0.7", kelvasto_test::kReport07Lines}};
    for (const auto& example : examples) {
        SCOPED_TRACE(example.input);
        // A new surface for each example, so nothing drawn for the first can satisfy the second.
        RecordingSurface surface;
        engine::run_conversion_report(surface, example.input);
        expect_report(surface, placed(example.lines));
    }
}

TEST(ConversionReport, OperationsComeInTheirFixedOrder) {
    RecordingSurface surface;
    engine::run_conversion_report(surface, "0.3");
    const auto& ops = surface.operations;

    // Clearing, persistence and the colour come before the first text, so every later run inherits
    // them.
    const std::vector<std::string> prologue = {"clear",  "persistent on", "colour 0,0,0",
                                               "y 1450", "x 0",           "print  Step1 = "};
    // Guards the copy of the first six operations below.
    ASSERT_GE(ops.size(), prologue.size());
    EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 6), prologue);

    // The colour changes exactly twice: black first, light red from the final code on.
    std::vector<std::string> colours;
    for (const auto& op : ops) {
        if (op.rfind("colour", 0) == 0) colours.push_back(op);
    }
    EXPECT_EQ(colours, (std::vector<std::string>{"colour 0,0,0", "colour 255,0,0"}));

    // From the light-red colour on: label, eight digits, no line end, then the
    // heading placed explicitly and ended with a new line, 30 bits, full stops.
    std::size_t red = 0;
    while (ops[red] != "colour 255,0,0") ++red;
    // Starts just after the colour operation, so index 0 is the final code's label.
    std::vector<std::string> tail(ops.begin() + static_cast<long>(red) + 1, ops.end());
    // 43 operations: the label at 0, the digits at 1 to 8, the stream heading's placing and text
    // at 9 to 11, the bits at 12 to 41 and the full stops at 42. The check is fatal because the
    // lines below index into the list.
    ASSERT_EQ(tail.size(), 1u + 8u + 3u + 30u + 1u);
    EXPECT_EQ(tail[0], "print  A-D変換値 = ");
    EXPECT_EQ(tail[9], "x 0");
    EXPECT_EQ(tail[10], "y 700");
    EXPECT_EQ(tail[11], "println  A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = ");
    EXPECT_EQ(tail.back(), "print ........");

    // Four step lines, each ended by one new line.
    int new_lines = 0;
    // The stream heading's line end is recorded as part of its println, so only the step lines
    // count here.
    for (const auto& op : ops) new_lines += op == "newline" ? 1 : 0;
    EXPECT_EQ(new_lines, 4);
}

TEST(ConversionReport, TwoPressesDrawTheSamePicture) {
    RecordingSurface surface;
    engine::run_conversion_report(surface, "0.7");
    // A copy, not a reference: the second press clears and refills the surface's runs. Equality
    // then also shows that the runs have not piled up.
    const auto first = surface.runs;
    engine::run_conversion_report(surface, "0.7");
    EXPECT_EQ(surface.runs, first);
}

// 0.7 is pressed first because it draws ones in the stream and the code, while -0.25 gives zeros
// throughout, so leftovers would show.
TEST(ConversionReport, APressLeavesNoTraceOfTheOneBefore) {
    RecordingSurface fresh;
    engine::run_conversion_report(fresh, "-0.25");
    RecordingSurface reused;
    engine::run_conversion_report(reused, "0.7");
    engine::run_conversion_report(reused, "-0.25");
    EXPECT_EQ(reused.runs, fresh.runs);
    EXPECT_EQ(reused.line_at(700 + h), std::string(30, '0') + "........");
    // Each step shows the code being tried: the bits kept so far plus the next one. Only the new
    // bit is set here, so all earlier ones were dropped.
    EXPECT_EQ(reused.line_at(1450 + 3 * h), " Step7 = 00000010   Step8 = 00000001");
}

// Inputs at and above full scale keep every bit; huge ones of either sign complete
// the report.
TEST(ConversionReport, InputsAtOrBeyondFullScaleCompleteTheReport) {
    struct Lines {
        const char* first_steps;
        const char* last_steps;
        const char* final_code;
        std::string stream;
    };
    // Step 2 tells the two outcomes apart: 11000000 means the first bit was kept, 01000000 that it
    // was dropped.
    const Lines every_bit{" Step1 = 10000000   Step2 = 11000000", " Step7 = 11111110   Step8 = 11111111",
                          " A-D変換値 = 11111111", std::string(30, '1') + "........"};
    const Lines no_bit{" Step1 = 10000000   Step2 = 01000000", " Step7 = 00000010   Step8 = 00000001",
                       " A-D変換値 = 00000000", std::string(30, '0') + "........"};
    // Each case refers to one of the two sets above, so those have to be declared first and
    // outlive the table. 3e38 still fits in single precision, whose largest value is about 3.4e38;
    // 1e39, refused in the next test, does not.
    const struct {
        const char* input;
        const Lines& lines;
    } cases[] = {
        {"1", every_bit}, {"1.5", every_bit}, {"2", every_bit}, {"3e38", every_bit}, {"-3e38", no_bit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        RecordingSurface surface;
        engine::run_conversion_report(surface, c.input);
        EXPECT_EQ(surface.line_at(1450), c.lines.first_steps);
        EXPECT_EQ(surface.line_at(1450 + 3 * h), c.lines.last_steps);
        EXPECT_EQ(surface.line_at(1450 + 4 * h), c.lines.final_code);
        EXPECT_EQ(surface.line_at(700 + h), c.lines.stream);
    }
}

TEST(ConversionReport, TextThatIsNoNumberClearsAndStops) {
    const struct {
        const char* text;
        forms::NumberRefusal why;
        const char* message;
    } cases[] = {
        {"", forms::NumberRefusal::blank, "\"\": no input voltage was entered"},
        {"0.3abc", forms::NumberRefusal::not_a_number, "\"0.3abc\": not a number"},
        {"1e39", forms::NumberRefusal::too_large, "\"1e39\": the number is too large for single precision"},
        // Quotes and backslashes inside are escaped, so the quoted text ends where it seems to.
        {"say \"q\"\\", forms::NumberRefusal::not_a_number, "\"say \\\"q\\\"\\\\\": not a number"},
    };
    for (const auto& c : cases) {
        RecordingSurface surface;
        // Draws a valid report first, so that there is something for the refused text to clear.
        engine::run_conversion_report(surface, "0.3");
        // A try block instead of EXPECT_THROW, because the text, the reason and the message
        // carried by the error are all checked.
        try {
            engine::run_conversion_report(surface, c.text);
            ADD_FAILURE() << "no error for '" << c.text << "'";
        } catch (const engine::InputError& error) {
            EXPECT_EQ(error.text(), c.text);
            EXPECT_EQ(error.refusal(), c.why);
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_TRUE(surface.runs.empty()) << "the earlier report must be cleared";
        // The refusal comes after the clearing and the black colour but before the first line is
        // placed, so setting the colour is the last operation recorded.
        EXPECT_EQ(surface.operations.back(), "colour 0,0,0");
    }
}

}  // namespace

namespace {

// Other word lengths and stream lengths: steps two to a line, an odd last step
// alone on its line, the final code below the steps, and one character per cycle.
TEST(ConversionReport, OtherSettingsKeepTheLayout) {
    // With 3 bits, 0.7 is tried against 100 (0.5, kept), 110 (0.75, dropped) and 101 (0.625,
    // kept), giving 101. With 1 bit, 0.3 is below 0.5 and gives 0. The final code moves with the
    // number of step lines: 3 steps take two lines and put it at 1450 + 2h, 10 steps take five and
    // put it at 1450 + 5h.
    const struct {
        const char* input;
        engine::ConverterSettings settings;
        std::vector<ExpectedLine> lines;
    } cases[] = {
        {"0.7",
         {3, 5},
         {
             {1450, kBlack, " Step1 = 100   Step2 = 110"},
             {1450 + h, kBlack, " Step3 = 101"},
             {1450 + 2 * h, kLightRed, " A-D変換値 = 101"},
             {700, kLightRed, " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = "},
             {700 + h, kLightRed, "11111........"},
         }},
        {"0.3",
         {1, 1},
         {
             {1450, kBlack, " Step1 = 1"},
             {1450 + h, kLightRed, " A-D変換値 = 0"},
             {700, kLightRed, " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = "},
             {700 + h, kLightRed, "1........"},
         }},
        {"1",
         {10, 2},
         {
             {1450, kBlack, " Step1 = 1000000000   Step2 = 1100000000"},
             {1450 + h, kBlack, " Step3 = 1110000000   Step4 = 1111000000"},
             {1450 + 2 * h, kBlack, " Step5 = 1111100000   Step6 = 1111110000"},
             {1450 + 3 * h, kBlack, " Step7 = 1111111000   Step8 = 1111111100"},
             {1450 + 4 * h, kBlack, " Step9 = 1111111110   Step10 = 1111111111"},
             {1450 + 5 * h, kLightRed, " A-D変換値 = 1111111111"},
             {700, kLightRed, " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = "},
             {700 + h, kLightRed, "11........"},
         }},
    };
    for (const auto& c : cases) {
        RecordingSurface surface;
        engine::run_conversion_report(surface, c.input, c.settings);
        SCOPED_TRACE(c.input);
        expect_report(surface, c.lines);
    }
}

TEST(ConversionReport, SettingsOutsideTheirRangesAreRefusedBeforeDrawing) {
    // Each pair has one value out of range and the other valid, so every limit is tested by
    // itself: 0 and 17 bits, then 0 and 4097 cycles.
    for (const engine::ConverterSettings settings :
         {engine::ConverterSettings{0, 30}, {17, 30}, {8, 0}, {8, 4097}}) {
        RecordingSurface surface;
        EXPECT_THROW(engine::run_conversion_report(surface, "0.3", settings), std::invalid_argument);
        // Not even a clear may be recorded, so refused settings leave an earlier picture standing,
        // whereas a refused text clears it first.
        EXPECT_TRUE(surface.operations.empty());
    }
}

}  // namespace
