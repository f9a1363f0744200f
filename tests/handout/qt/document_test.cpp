// SPDX-License-Identifier: GPL-3.0-or-later
// Handouts and worksheets as whole processes, read back as a reader would: text
// with pdftotext, pages and paper with pdfinfo, fonts with pdffonts, ink with
// pdftoppm.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/binary_code.h"
#include "engine/conversion_report.h"
#include "engine/conversion_trace.h"
#include "explain/decimal_text.h"
#include "explain/qt/table_text.h"
#include "forms/text_surface.h"
#include "handout/converted_input.h"
#include "handout/reading_tables.h"
#include "handout/worksheet_content.h"
#include "support/pdf_reading.h"
#include "support/reading_model.h"
#include "support/report_lines.h"
#include "support/window_picture.h"

namespace {

namespace fs = std::filesystem;
using kelvasto_test::first_missing_in_order;
using kelvasto_test::first_missing_row;
using kelvasto_test::last_line;
using kelvasto_test::Outcome;
using kelvasto_test::page_count;
using kelvasto_test::pdf_info;
using kelvasto_test::pdf_text;
using kelvasto_test::quoted;
using kelvasto_test::report_lines;
using kelvasto_test::run_shell;
using kelvasto_test::Scratch;
using kelvasto_test::slurp;
using kelvasto_test::squeezed;

constexpr double kPointsPerMillimetre = 72 / 25.4;

// The words of a page's text, without the footer that names and numbers it:
// 「入力 0.7 — 2 / 4」 or 「解答　入力 0.7 — 2 / 4」.
std::vector<std::string> page_words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    const std::size_t n = words.size();
    if (n >= 6 && words[n - 2] == "/" && words[n - 4] == "—") {
        std::size_t start = n - 4;
        while (start > 0 && words[start] != "入力") --start;
        if (start > 0 && words[start - 1] == "解答") --start;
        words.resize(start);
    }
    return words;
}

// The documents' tables of an input as the pages show them: the handout's stream
// table with its running ratio and the comparison, the worksheet's without; both
// with the exact values.
std::vector<explain::qt::Table> document_tables(const std::string& kind,
                                                const engine::ConversionTrace& trace) {
    const bool handout = kind == "handout";
    std::vector<explain::qt::Table> tables = {
        explain::qt::table_text(handout::reading_sar_table(trace)),
        explain::qt::table_text(handout::reading_delta_sigma_table(trace, handout)),
        explain::qt::table_text(handout::exact_values_table(trace))};
    if (handout) tables.push_back(explain::qt::table_text(handout::reading_comparison_table(trace)));
    return tables;
}

// An input's trace as the documents take it, from reset.
engine::ConversionTrace reset_trace_of(const std::string& text, engine::ConverterSettings settings = {}) {
    return handout::convert_inputs({text}, settings)[0].trace;
}

// kelvasto asked for a document, without a display.
Outcome make_document(const std::string& kind, const fs::path& file, const std::string& arguments = "",
                      const std::string& prefix = "") {
    return run_shell(prefix + "env -u DISPLAY -u WAYLAND_DISPLAY '" KELVASTO_EXECUTABLE "' --" + kind + " '" +
                     file.string() + "' " + arguments);
}

QImage rendered_page(const Scratch& scratch, const fs::path& pdf, int page, int dpi) {
    const fs::path stem = scratch / ("page" + std::to_string(page));
    const Outcome o =
        run_shell("pdftoppm -singlefile -png -r " + std::to_string(dpi) + " -f " + std::to_string(page) +
                  " -l " + std::to_string(page) + " " + quoted(pdf) + " " + quoted(stem));
    EXPECT_EQ(o.status, 0) << o.err;
    return QImage(QString::fromStdString(stem.string() + ".png")).convertToFormat(QImage::Format_RGB32);
}

// Pixels passing the test inside a rectangle given in millimetres on the page.
template <class Test>
int ink_in(const QImage& page, int dpi, double left, double top, double right, double bottom, Test test) {
    auto px = [dpi](double mm) { return static_cast<int>(mm * dpi / 25.4); };
    int count = 0;
    for (int y = px(top); y < std::min(page.height(), px(bottom)); ++y) {
        for (int x = px(left); x < std::min(page.width(), px(right)); ++x)
            count += test(page.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

TEST(Handout, TextHasTheSevenReportLinesAndEveryTableValue) {
    Scratch scratch;
    const fs::path pdf = scratch / "sheet.pdf";
    const Outcome o = make_document("handout", pdf, "0.3");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "");
    const std::string text = squeezed(pdf_text(pdf));

    const std::vector<std::string> lines = report_lines("0.3");
    ASSERT_EQ(lines.size(), 7u);
    for (const std::string& line : lines) EXPECT_NE(text.find(squeezed(line)), std::string::npos) << line;

    for (const explain::qt::Table& table : document_tables("handout", reset_trace_of("0.3")))
        EXPECT_EQ(first_missing_row(text, table), "");
    EXPECT_NE(text.find("0.300000011920928955078125"), std::string::npos) << "the input's exact value";
}

// After each input's tables and plots stands its resolution plot, on that input's
// pages: every input's plot, each before the next input's heading.
TEST(Handout, EachInputEndsWithItsResolutionPlot) {
    Scratch scratch;
    const fs::path pdf = scratch / "sheet.pdf";
    ASSERT_EQ(make_document("handout", pdf, "0.3 0.4").status, 0);
    const std::string text = squeezed(pdf_text(pdf));
    const std::string title = squeezed("分解能と時間：ステップごと・サイクルごとの誤差");
    const std::size_t second_input = text.find(squeezed("配布資料　入力電圧 0.4"));
    ASSERT_NE(second_input, std::string::npos);
    const std::size_t first = text.find(title);
    ASSERT_NE(first, std::string::npos) << "the resolution plot's title";
    EXPECT_LT(first, second_input) << "the first input's plot stands before the second input";
    EXPECT_NE(text.find(title, second_input), std::string::npos) << "the second input has its own";
}

// The words in each page's foot, below the content: the 6 mm above the 10 mm
// bottom margin, run together.
std::vector<std::string> feet(const fs::path& pdf) {
    std::vector<std::string> found;
    for (const kelvasto_test::PdfPage& page : kelvasto_test::pdf_words(pdf)) {
        const double foot_top = page.height - (10.0 + 6.0) * kPointsPerMillimetre;
        std::string foot;
        for (const kelvasto_test::PdfWord& word : page.words)
            if (word.bottom > foot_top + 0.5) foot += word.text;
        found.push_back(foot);
    }
    return found;
}

// Every page A4 portrait, and numbered within its unit: the units in order, each
// page's foot its unit's name and 「k / N」 with k from 1 to the unit's N pages.
// Returns the pages of each unit.
std::vector<int> expect_units(const fs::path& pdf, const std::vector<std::string>& units) {
    const int pages = page_count(pdf);
    const std::string sizes = pdf_info(pdf, "-f 1 -l " + std::to_string(pages));
    for (int page = 1; page <= pages; ++page) {
        const std::regex a4("Page +" + std::to_string(page) +
                            " size: +(595(\\.\\d+)? x 841\\.89|595(\\.\\d+)? x 842)");
        EXPECT_TRUE(std::regex_search(sizes, a4)) << "page " << page << " is not A4 portrait:\n" << sizes;
    }
    const std::vector<std::string> found = feet(pdf);
    EXPECT_EQ(static_cast<int>(found.size()), pages);
    std::vector<int> counts;
    std::size_t p = 0;
    for (const std::string& unit : units) {
        const std::string name = squeezed(unit) + "—";
        if (p >= found.size() || found[p].rfind(name + "1/", 0) != 0) {
            ADD_FAILURE() << "page " << p + 1 << " does not start " << unit << ": "
                          << (p < found.size() ? found[p] : "(none)");
            return counts;
        }
        const int total = std::atoi(found[p].c_str() + name.size() + 2);
        EXPECT_GT(total, 0) << found[p];
        for (int k = 1; k <= total; ++k, ++p) {
            if (p >= found.size()) {
                ADD_FAILURE() << unit << " ends early";
                return counts;
            }
            EXPECT_EQ(found[p], name + std::to_string(k) + "/" + std::to_string(total)) << "page " << p + 1;
        }
        counts.push_back(total);
    }
    EXPECT_EQ(p, found.size()) << "pages after the last unit";
    return counts;
}

// Each input starts a page of its own, in the order given, with the window's
// report in its picture; every page is A4 portrait, numbered within its input.
TEST(Handout, IsA4PortraitWithEachInputAUnitOfItsOwnPages) {
    Scratch scratch;
    const fs::path pdf = scratch / "sheet.pdf";
    const std::vector<std::string> inputs = {"0.3", "0.7", "1e-45", "-0.5", "1", "3.5", "0.99999994"};
    std::string arguments;
    std::vector<std::string> units;
    for (const std::string& input : inputs) {
        arguments += " " + input;
        units.push_back("入力 " + input);
    }
    const Outcome o = make_document("handout", pdf, arguments);
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<int> counts = expect_units(pdf, units);
    ASSERT_EQ(counts.size(), inputs.size());
    EXPECT_EQ(counts[1], 4) << "0.7 at 8 bits and 30 cycles";
    int first = 1;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string text = squeezed(pdf_text(pdf, first, first));
        EXPECT_EQ(text.rfind(squeezed("配布資料　入力電圧 " + inputs[i]), 0), 0u) << text.substr(0, 80);
        const std::string stream = report_lines(inputs[i])[1];
        EXPECT_NE(text.find(squeezed(stream)), std::string::npos) << inputs[i] << ": " << stream;
        first += counts[i];
    }
}

TEST(Handout, LongTablesRunOnUnderTheirHeaderAndOtherSettingsHaveNoWindowPicture) {
    Scratch scratch;
    const fs::path pdf = scratch / "long.pdf";
    const Outcome o = make_document("handout", pdf, "0.3 --bits 12 --cycles 300");
    ASSERT_EQ(o.status, 0) << o.err;
    const int pages = page_count(pdf);
    ASSERT_GT(pages, 2);
    const engine::ConversionTrace trace = reset_trace_of("0.3", {12, 300});
    const std::string all = squeezed(pdf_text(pdf));
    for (const explain::qt::Table& table : document_tables("handout", trace))
        EXPECT_EQ(first_missing_row(all, table), "");
    EXPECT_EQ(all.find("A-D変換"), std::string::npos)
        << "the window's picture is only at 8 bits and 30 cycles";

    // The stream's table runs on from page 1 and the exact values' from their caption,
    // each continued page opening with the table's header.
    const std::string stream_header =
        explain::qt::table_text(handout::reading_delta_sigma_table(trace, true)).headers[0].toStdString();
    const std::string exact_header =
        explain::qt::table_text(handout::exact_values_table(trace)).headers[0].toStdString();
    int stream_pages = 0, exact_pages = 0;
    bool in_exact = false;
    for (int page = 2; page <= pages; ++page) {
        const std::vector<std::string> words = page_words(pdf_text(pdf, page, page));
        ASSERT_FALSE(words.empty());
        if (words[0] == stream_header) ++stream_pages;
        if (in_exact) {
            EXPECT_EQ(words[0], exact_header) << "page " << page;
            ++exact_pages;
        }
        in_exact = in_exact || std::find(words.begin(), words.end(), "正確な値") != words.end();
    }
    EXPECT_GE(stream_pages, 3);
    EXPECT_GE(exact_pages, 3);
}

// 正確な値 keeps every value on its name's row, whole: the 150-digit exact value of
// -1e-45 stands beside 「入力」, drawn narrower within the right margin, and a short
// threshold beside its step's name, not on a line beneath.
TEST(Handout, TheExactValuesStandBesideTheirNamesEvenWiderThanThePage) {
    Scratch scratch;
    const fs::path pdf = scratch / "tiny.pdf";
    ASSERT_EQ(make_document("handout", pdf, "-1e-45").status, 0);
    const std::string digits = explain::exact_decimal(-1e-45f);
    ASSERT_GT(digits.size(), 140u);
    int found = 0;
    for (const kelvasto_test::PdfPage& page : kelvasto_test::pdf_words(pdf)) {
        const auto caption = std::find_if(page.words.begin(), page.words.end(),
                                          [](const auto& word) { return word.text == "単精度の正確な値"; });
        if (caption == page.words.end()) continue;
        auto top_of = [&](const std::string& text, double below) {
            for (const kelvasto_test::PdfWord& word : page.words)
                if (word.text == text && word.top > below) return &word;
            return static_cast<const kelvasto_test::PdfWord*>(nullptr);
        };
        const kelvasto_test::PdfWord* name = top_of("入力", caption->top);
        const kelvasto_test::PdfWord* value = top_of(digits, caption->top);
        const kelvasto_test::PdfWord* step = top_of("(ステップ", caption->top);
        const kelvasto_test::PdfWord* half = top_of("0.5", caption->top);
        ASSERT_TRUE(name && value && step && half) << "the input's and step 1's rows";
        EXPECT_NEAR(value->top, name->top, 1.0) << "the exact input beside its name";
        EXPECT_LE(value->right, page.width - 10 * kPointsPerMillimetre + 0.5) << "within the margin";
        EXPECT_NEAR(half->top, step->top, 1.0) << "step 1's threshold beside its name";
        ++found;
        break;  // the table's first page; it runs on under its header
    }
    EXPECT_EQ(found, 1);
}

// A table header stays with the row below it: over word lengths and cycle counts
// that put page breaks everywhere, no page ends on a header, and no page starts
// with a row as if its header had stayed behind. The integrator of -1e-45 is a
// long exact decimal in every cycle, so its rows are taller than the header.
TEST(Handout, NoPageEndsOnATableHeaderAndEveryContinuedTableStartsWithIt) {
    Scratch scratch;
    const std::vector<std::string> inputs = {"0.3", "-1e-45"};
    std::string texts;
    for (const std::string& input : inputs) texts += " " + input;
    for (const int bits : {1, 8, 16}) {
        for (const int cycles : {30, 100, 400, 4096}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, " << cycles << " cycles");
            const fs::path pdf = scratch / "sheet.pdf";
            const std::string settings =
                " --bits " + std::to_string(bits) + " --cycles " + std::to_string(cycles);
            ASSERT_EQ(make_document("handout", pdf, texts + settings).status, 0);
            std::set<std::string> first_words, header_words;
            for (const std::string& input : inputs) {
                const engine::ConversionTrace trace = reset_trace_of(input, {bits, cycles});
                for (const explain::qt::Table& table : document_tables("handout", trace)) {
                    first_words.insert(page_words(table.headers[0].toStdString())[0]);
                    for (const QString& header : table.headers) {
                        for (const std::string& word : page_words(header.toStdString()))
                            header_words.insert(word);
                    }
                }
            }
            std::istringstream all(pdf_text(pdf));
            int number = 0;
            for (std::string page; std::getline(all, page, '\f');) {
                ++number;
                const std::vector<std::string> words = page_words(page);
                ASSERT_FALSE(words.empty());
                // A header's words, and nothing after them but more of its words.
                const auto last_start =
                    std::find_if(words.rbegin(), words.rend(),
                                 [&](const std::string& word) { return first_words.count(word) > 0; });
                EXPECT_FALSE(
                    last_start != words.rend() &&
                    std::all_of(words.rbegin(), last_start,
                                [&](const std::string& word) { return header_words.count(word) > 0; }))
                    << "page " << number << " ends on a header";
                // A row starts with its step or cycle number.
                EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(words[0][0])))
                    << "page " << number << " starts with a row: " << words[0];
            }
            EXPECT_GE(number, static_cast<int>(inputs.size()));
        }
    }
}

// Every table runs from the left margin to the right one: its shaded header row
// spans the page's 10 mm margins, in the handout and the worksheet alike.
TEST(Documents, EveryTableSpansTheWidthBetweenTheMargins) {
    Scratch scratch;
    constexpr int kDpi = 100;
    auto px = [](double mm) { return mm * kDpi / 25.4; };
    auto shade = [](QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) == 0xe4; };
    const struct {
        std::string kind;
        std::string arguments;
        int page;
        int headers;  // tables on the page
    } cases[] = {{"handout", "0.3 --bits 10 --cycles 12", 1, 3},
                 {"handout", "0.3 --bits 1 --cycles 1", 1, 3},
                 {"worksheet", "0.3 --bits 4 --cycles 4", 1, 2},
                 {"worksheet", "0.3 --bits 4 --cycles 4", 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.arguments + ", page " + std::to_string(c.page));
        const fs::path pdf = scratch / "sheet.pdf";
        ASSERT_EQ(make_document(c.kind, pdf, c.arguments).status, 0);
        const QImage page = rendered_page(scratch, pdf, c.page, kDpi);
        ASSERT_FALSE(page.isNull());
        int bands = 0;
        bool in_band = false;
        for (int y = 0; y < page.height(); ++y) {
            int left = -1, right = -1, count = 0;
            for (int x = 0; x < page.width(); ++x) {
                if (!shade(page.pixel(x, y))) continue;
                if (left < 0) left = x;
                right = x;
                ++count;
            }
            // Header shade over most of a pixel row; the edges of grey type never come near.
            const bool shaded = count > page.width() / 2;
            if (shaded && !in_band) {
                ++bands;
                EXPECT_NEAR(left, px(10), 3) << "row " << y;
                EXPECT_NEAR(right, px(200), 3) << "row " << y;
            }
            in_band = shaded;
        }
        EXPECT_GE(bands, c.headers) << "a header row's shade may break where type crosses it";
    }
}

// Without any font a document would be boxes and no text: nothing is written and
// one line says why. With a font for Latin letters and digits but none for
// Japanese, the document is made and the one line names the Japanese text, in the
// command line's language.
TEST(Documents, WithoutAFontForLatinLettersAndDigitsNothingIsWritten) {
    Scratch scratch;
    const fs::path latin_fonts = "/usr/share/fonts/truetype/dejavu";
    ASSERT_TRUE(fs::exists(latin_fonts / "DejaVuSans.ttf")) << "fonts-dejavu-core gives the Latin-only case";
    fs::create_directories(scratch / "empty");
    const struct {
        fs::path fonts;
        int status;
        std::string says;
        std::string says_in_japanese;
    } cases[] = {{scratch / "empty", 1, "kelvasto: no installed font can draw Latin letters and digits",
                  "kelvasto: ラテン文字と数字を描けるフォントがないので、文書は書きません"},
                 {latin_fonts, 0, "kelvasto: no installed font covers Japanese",
                  "kelvasto: 日本語を描けるフォントがないので"}};
    for (const auto& c : cases) {
        const fs::path config = scratch / "fonts.conf";
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              << "<fontconfig><dir>" << c.fonts.string() << "</dir><cachedir>"
                              << (scratch / "cache").string() << "</cachedir></fontconfig>\n";
        for (const auto& [kind, language] : {std::pair{"handout", ""},
                                             {"worksheet", ""},
                                             {"handout", "--lang ja"},
                                             {"worksheet", "--lang ja"}}) {
            SCOPED_TRACE(std::string(kind) + " " + language + " with the fonts of " + c.fonts.string());
            const fs::path pdf = scratch / "sheet.pdf";
            const Outcome o = make_document(kind, pdf, std::string("0.3 ") + language,
                                            "FONTCONFIG_FILE=" + quoted(config) + " ");
            EXPECT_EQ(o.status, c.status);
            EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
            EXPECT_EQ(o.err.rfind(*language == '\0' ? c.says : c.says_in_japanese, 0), 0u) << o.err;
            EXPECT_EQ(fs::exists(pdf), c.status == 0);
            if (c.status == 0) {
                EXPECT_NE(pdf_text(pdf).find("0.300000011920928955078125"), std::string::npos);
            }
            fs::remove(pdf);
        }
    }
}

TEST(Documents, InputsAtTheEdgesOfSinglePrecisionGiveDocumentsThatReadCleanly) {
    Scratch scratch;
    const std::string edges = "3.4e38 -3.4e38 1e38 1e-45 -1e-45 -0";
    for (const std::string kind : {"handout", "worksheet"}) {
        const fs::path pdf = scratch / (kind + ".pdf");
        const Outcome made = make_document(kind, pdf, edges);
        ASSERT_EQ(made.status, 0) << made.err;
        const Outcome rendered =
            run_shell("pdftoppm -r 20 -png " + quoted(pdf) + " " + quoted(scratch / "edge"));
        EXPECT_EQ(rendered.status, 0);
        EXPECT_EQ(rendered.err, "") << kind << ": the reader found a broken page";
        const Outcome text = run_shell("pdftotext " + quoted(pdf) + " -");
        EXPECT_EQ(text.err, "") << kind;
        EXPECT_NE(squeezed(text.out).find(squeezed("入力電圧 3.4e38")), std::string::npos);
    }
}

TEST(Handout, EmbedsEveryFontAndAJapaneseFace) {
    Scratch scratch;
    const fs::path pdf = scratch / "sheet.pdf";
    ASSERT_EQ(make_document("handout", pdf, "0.3").status, 0);
    const Outcome fonts = run_shell("pdffonts " + quoted(pdf));
    ASSERT_EQ(fonts.status, 0) << fonts.err;
    std::istringstream lines(fonts.out);
    std::string line;
    int listed = 0;
    bool japanese = false;
    for (int skip = 0; skip < 2 && std::getline(lines, line);) ++skip;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        ASSERT_GE(words.size(), 6u) << line;
        EXPECT_EQ(words[words.size() - 5], "yes") << "not embedded: " << line;
        japanese = japanese || words[0].find("Gothic") != std::string::npos;
        ++listed;
    }
    EXPECT_GT(listed, 0);
    EXPECT_TRUE(japanese) << fonts.out;
}

// At the window's settings the page carries the window's picture, whose report
// stands in black and light red; at others it has none. Tables, plots and text are
// vectors either way: the window's style paints only its button's face from a
// small cached image.
TEST(Handout, TheWindowsPictureOnlyAtItsSettingsAndEverythingElseVectors) {
    Scratch scratch;
    const struct {
        std::string settings;
        bool picture;
    } cases[] = {{"", true}, {"--bits 10 --cycles 30", false}, {"--bits 8 --cycles 31", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        const fs::path pdf = scratch / "sheet.pdf";
        ASSERT_EQ(make_document("handout", pdf, "0.3 " + c.settings).status, 0);
        const Outcome images = run_shell("pdfimages -list " + quoted(pdf));
        ASSERT_EQ(images.status, 0) << images.err;
        std::istringstream lines(images.out);
        std::string line;
        int listed = 0;
        for (int skip = 0; skip < 2 && std::getline(lines, line);) ++skip;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string page, number, type;
            int width = 0, height = 0;
            fields >> page >> number >> type >> width >> height;
            EXPECT_LE(width, 120) << line;
            EXPECT_LE(height, 40) << line;
            ++listed;
        }
        if (!c.picture) {
            EXPECT_EQ(listed, 0) << "tables, plots and text draw no pixels";
        }

        constexpr int kDpi = 100;
        const QImage page = rendered_page(scratch, pdf, 1, kDpi);
        ASSERT_EQ(page.width(), 827) << "A4 is 210 mm wide";
        // The report stands in the window's picture, top left below the heading.
        const auto light_red = kelvasto_test::is_light_red, dark = kelvasto_test::is_dark;
        if (c.picture) {
            EXPECT_GT(ink_in(page, kDpi, 10, 15, 100, 80, light_red), 500);
            EXPECT_GT(ink_in(page, kDpi, 10, 15, 100, 80, dark), 1000);
        } else {
            EXPECT_EQ(ink_in(page, kDpi, 10, 15, 100, 80, light_red), 0);
        }
        EXPECT_EQ(ink_in(page, kDpi, 110, 15, 200, 80, light_red), 0) << "the estimates beside it are black";
    }
}

// Typing leaves the box scrolled to the end of a long text; on the page the box
// shows its start, right of the label, as the window does once the press has taken
// the focus away.
TEST(Handout, TheWindowsInputBoxShowsTheStartOfItsText) {
    Scratch scratch;
    const fs::path pdf = scratch / "sheet.pdf";
    ASSERT_EQ(make_document("handout", pdf, "3.4028235e38").status, 0);
    const Outcome boxes = run_shell("pdftotext -bbox -f 1 -l 1 " + quoted(pdf) + " -");
    ASSERT_EQ(boxes.status, 0);
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    double label_right = -1, text_left = -1;
    for (auto it = std::sregex_iterator(boxes.out.begin(), boxes.out.end(), word);
         it != std::sregex_iterator(); ++it) {
        if (std::stod((*it)[2]) < 50) continue;  // the heading above the picture names the input too
        if ((*it)[4] == "入力電圧" && label_right < 0) label_right = std::stod((*it)[3]);
        if ((*it)[4] == "3.4028235e38" && text_left < 0) text_left = std::stod((*it)[1]);
    }
    ASSERT_GT(label_right, 0) << boxes.out;
    ASSERT_GT(text_left, 0) << boxes.out;
    EXPECT_GT(text_left, label_right) << "the text begins inside its box, not scrolled off to its left";
}

// The words of a text, one by one.
std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The key, for 0.3, 0.7 and 0.61803 at 12 bits and 40 cycles, and from either start, holds the
// exact model's every cycle with its integrators rounded as the rule box says, every
// output bit, the code and the stream; the student's pages, with the same boxes at
// the head of each page, hold none of them.
TEST(Worksheet, TheKeyHoldsTheModelsValuesAndTheStudentsPagesNoneOfThem) {
    Scratch scratch;
    const struct {
        std::string input;
        engine::ConverterSettings settings;
        bool from_last_bit;
    } cases[] = {{"0.3", {}, false}, {"0.7", {}, false}, {"0.61803", {12, 40}, false}, {"0.7", {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input + " at " + std::to_string(c.settings.bits) + " bits, " +
                     std::to_string(c.settings.cycles) + " cycles" +
                     (c.from_last_bit ? ", from the last bit" : ""));
        const fs::path pdf = scratch / "worksheet.pdf";
        const Outcome o = make_document("worksheet", pdf,
                                        c.input + " --bits " + std::to_string(c.settings.bits) +
                                            " --cycles " + std::to_string(c.settings.cycles) +
                                            (c.from_last_bit ? " --from-last-bit" : ""));
        ASSERT_EQ(o.status, 0) << o.err;
        const std::vector<int> counts = expect_units(pdf, {"入力 " + c.input, "解答　入力 " + c.input});
        ASSERT_EQ(counts.size(), 2u);
        const float x = std::strtof(c.input.c_str(), nullptr);
        const std::uint32_t code = kelvasto_test::exact_code(x, c.settings.bits);
        const int first_added = c.from_last_bit ? static_cast<int>(code & 1U) : 0;
        const std::vector<kelvasto_test::ModelCycle> model =
            kelvasto_test::model_stream(x, c.settings.cycles, first_added);
        std::vector<std::string> rows, secrets;
        std::string stream;
        int ones = 0;
        for (std::size_t i = 0; i < model.size(); ++i) {
            const kelvasto_test::ModelCycle& m = model[i];
            ones += m.bit ? 1 : 0;
            stream += m.bit ? '1' : '0';
            const std::string before = kelvasto_test::rounded_half_up(m.before, 4);
            const std::string after = kelvasto_test::rounded_half_up(m.after, 4);
            std::string row = std::to_string(i + 1);
            for (const std::string& cell : {std::to_string(m.subtracted), before, after,
                                            std::string(m.bit ? "1" : "0"), std::to_string(ones)})
                row += " " + cell;
            rows.push_back(row);
            for (const std::string& value : {before, after})
                if (value != "0.0000" && value != "-0.0000")
                    secrets.push_back(value);  // the rule box's zeros
        }
        const std::string code_digits = engine::BinaryCode(code, c.settings.bits).text();
        secrets.push_back(stream);
        secrets.push_back(code_digits);

        const std::string key = squeezed(pdf_text(pdf, counts[0] + 1, counts[0] + counts[1]));
        EXPECT_EQ(first_missing_in_order(key, rows), "") << "the key's stream table";
        EXPECT_EQ(first_missing_in_order(key, {code_digits, stream}), "") << "the code and the stream";

        const std::string rule =
            c.from_last_bit ? "最下位ビットが 1 なら -1" : "リセットから始めるので、サイクル 1 の帰還は 0";
        for (int page = 1; page <= counts[0] + counts[1]; ++page) {
            const std::string text = squeezed(pdf_text(pdf, page, page));
            EXPECT_EQ(text.rfind(squeezed("学年 組 番号 氏名 日付"), 0), 0u)
                << "page " << page << ": " << text.substr(0, 60);
        }
        const std::string student_text = pdf_text(pdf, 1, counts[0]);
        EXPECT_NE(squeezed(student_text).find(squeezed(rule)), std::string::npos)
            << "the rule box names its start";
        const std::vector<std::string> tokens = words_of(student_text);
        for (const std::string& secret : secrets) {
            EXPECT_TRUE(std::find(tokens.begin(), tokens.end(), secret) == tokens.end())
                << "answer " << secret << " on the student's page";
        }
    }
}

// Room to write: the numbered rows of the student's tables for 0.3 stand at least
// 6 mm apart on each page, and the key's rows stand where the student's do.
TEST(Worksheet, TheStudentsRowsLeaveRoomToWriteAndTheKeyLiesOnThemLineForLine) {
    Scratch scratch;
    const fs::path pdf = scratch / "worksheet.pdf";
    ASSERT_EQ(make_document("worksheet", pdf, "0.3").status, 0);
    const std::vector<int> counts = expect_units(pdf, {"入力 0.3", "解答　入力 0.3"});
    ASSERT_EQ(counts.size(), 2u);
    const std::vector<kelvasto_test::PdfPage> pages = kelvasto_test::pdf_words(pdf);
    auto numbered_rows = [&](int first, int last) {
        std::vector<std::pair<int, double>> rows;
        for (int p = first; p <= last; ++p) {
            for (const kelvasto_test::PdfWord& word : pages[static_cast<std::size_t>(p - 1)].words) {
                const bool number =
                    !word.text.empty() && std::all_of(word.text.begin(), word.text.end(), [](char ch) {
                        return std::isdigit(static_cast<unsigned char>(ch)) != 0;
                    });
                if (number && word.left < 40 && word.top > 60) rows.emplace_back(p - first, word.top);
            }
        }
        return rows;
    };
    const auto student = numbered_rows(1, counts[0]);
    const auto key = numbered_rows(counts[0] + 1, counts[0] + counts[0]);
    ASSERT_EQ(student.size(), 38u) << "8 steps and 30 cycles";
    ASSERT_EQ(key.size(), student.size());
    int gaps = 0;
    for (std::size_t r = 0; r < student.size(); ++r) {
        EXPECT_EQ(key[r].first, student[r].first) << "row " << r;
        EXPECT_NEAR(key[r].second, student[r].second, 0.5) << "row " << r;
        if (r == 0 || r == 8 || student[r].first != student[r - 1].first) continue;
        EXPECT_GE(student[r].second - student[r - 1].second, 6.0 * 72 / 25.4 - 0.5) << "row " << r;
        ++gaps;
    }
    EXPECT_GE(gaps, 30);
}

// The documents that hold the widest cells: 16 bits and 100 cycles, and the edges
// of single precision, whose exact values run to 149 decimals.
struct WideDocument {
    std::string kind;
    std::vector<std::string> inputs;
    engine::ConverterSettings settings;
};
const std::vector<WideDocument>& wide_documents() {
    static const std::vector<WideDocument> documents = {
        {"handout", {"0.3"}, {16, 100}},   {"handout", {"0.7"}, {}},
        {"worksheet", {"0.3"}, {16, 100}}, {"handout", {"1e-45", "3.4028235e38"}, {}},
        {"worksheet", {"0.3", "0.4"}, {}}, {"worksheet", {"1e-45", "3.4028235e38"}, {}},
    };
    return documents;
}

fs::path made(const Scratch& scratch, const WideDocument& document) {
    std::string arguments;
    for (const std::string& input : document.inputs) arguments += " " + input;
    arguments += " --bits " + std::to_string(document.settings.bits) + " --cycles " +
                 std::to_string(document.settings.cycles);
    fs::path pdf = scratch / (document.kind + ".pdf");
    const Outcome o = make_document(document.kind, pdf, arguments);
    EXPECT_EQ(o.status, 0) << o.err;
    return pdf;
}

// The footer has the foot of the margins to itself: the 6 mm above the 10 mm
// bottom margin, where each input's pages are numbered among themselves.
TEST(Documents, NothingButTheFooterStandsInTheFoot) {
    Scratch scratch;
    for (const WideDocument& document : wide_documents()) {
        SCOPED_TRACE(document.kind + " " + document.inputs[0]);
        std::vector<std::string> units;
        for (const std::string& input : document.inputs) units.push_back("入力 " + input);
        if (document.kind == "worksheet")
            for (const std::string& input : document.inputs) units.push_back("解答　入力 " + input);
        expect_units(made(scratch, document), units);
    }
}

// No word is drawn over another: a header wrapped onto more lines is as tall as
// they are, and its last line stands above the first row. (The main window's
// picture clips 3.4028235e38 in its input box, and pdftotext reads a clipped word
// whole, so the handout of the edges is left out.)
TEST(Documents, NoWordIsDrawnOverAnother) {
    Scratch scratch;
    std::vector<WideDocument> documents;
    for (const WideDocument& document : wide_documents())
        if (document.kind == "worksheet" || document.inputs.size() == 1) documents.push_back(document);
    documents.push_back({"handout", {"0.3"}, {}});
    for (const WideDocument& document : documents) {
        const std::vector<kelvasto_test::PdfPage> pages = kelvasto_test::pdf_words(made(scratch, document));
        ASSERT_FALSE(pages.empty()) << document.kind;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<kelvasto_test::PdfWord>& words = pages[p].words;
            for (std::size_t a = 0; a < words.size(); ++a) {
                for (std::size_t b = a + 1; b < words.size(); ++b) {
                    const double across =
                        std::min(words[a].right, words[b].right) - std::max(words[a].left, words[b].left);
                    const double down =
                        std::min(words[a].bottom, words[b].bottom) - std::max(words[a].top, words[b].top);
                    EXPECT_FALSE(across > 0.5 && down > 0.5)
                        << document.kind << " " << document.inputs[0] << ", page " << p + 1 << ": "
                        << words[a].text << " over " << words[b].text;
                }
            }
        }
    }
}

// Runs of spaces read as one: the layout widens the gaps between words.
std::string single_spaced(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

// Every cell of every table, as pdftotext -layout lays the page out, stands whole
// on one line: no number is wrapped onto the next line or cut. A header may wrap
// between its words, never inside one.
TEST(Documents, EveryTableCellStandsWholeOnOneLine) {
    Scratch scratch;
    for (const WideDocument& document : wide_documents()) {
        SCOPED_TRACE(document.kind + " " + document.inputs[0]);
        const fs::path pdf = made(scratch, document);
        std::istringstream layout(pdf_text(pdf, 0, 0, "-layout"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(layout, line);) lines.push_back(single_spaced(line));
        auto on_one_line = [&](const std::string& cell) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.find(cell) != std::string::npos; });
        };
        for (const std::string& input : document.inputs) {
            const engine::ConversionTrace trace = reset_trace_of(input, document.settings);
            for (const explain::qt::Table& table : document_tables(document.kind, trace)) {
                for (const QString& header : table.headers) {
                    for (const std::string& word : page_words(header.toStdString()))
                        EXPECT_TRUE(on_one_line(word)) << "header word " << word;
                }
                for (const QStringList& row : table.rows) {
                    for (const QString& cell : row)
                        EXPECT_TRUE(on_one_line(single_spaced(cell.toStdString())))
                            << "cell " << cell.toStdString();
                    // At the inputs and settings a class uses, each row whole on its line: no
                    // cell beneath it.
                    const bool class_input = input == "0.3" || input == "0.4" || input == "0.7";
                    if (class_input && (document.settings == engine::ConverterSettings{} ||
                                        document.settings == engine::ConverterSettings{16, 100})) {
                        const std::string whole_row = single_spaced(row.join(QLatin1Char(' ')).toStdString());
                        EXPECT_TRUE(on_one_line(whole_row)) << "row " << whole_row;
                    }
                }
            }
        }
    }
}

// The body at 10.5 points: the size most of the text is set in, the tables', the
// rules' and the headings' lines. Nothing under 9 points, the plots' and the window
// picture's included, but for the block diagrams' labels, drawn to fit the portrait
// width. pdftohtml reports each font as drawn on the page, scale and all, at -zoom 2
// as twice its point size rounded to a whole number: 21 is 10.5 points exactly.
// (pdftotext -bbox gives only word boxes, whose height is the face's ascent and
// descent and differs from face to face.)
TEST(Documents, TheBodyIsTenAndAHalfPointsAndNothingOutsideTheDiagramsUnderNine) {
    Scratch scratch;
    constexpr double kZoom = 2;
    const std::regex fontspec(R"re(<fontspec id="(\d+)" size="(\d+)")re");
    const std::regex text(
        R"re(<text top="(-?\d+)" left="-?\d+" width="\d+" height="\d+" font="(\d+)">(.*)</text>)re");
    const std::regex page_start(R"re(<page number="\d+")re");
    for (const WideDocument& document : wide_documents()) {
        SCOPED_TRACE(document.kind + " " + document.inputs[0]);
        const fs::path pdf = made(scratch, document);
        const Outcome xml = run_shell("pdftohtml -xml -i -stdout -zoom 2 " + quoted(pdf));
        ASSERT_EQ(xml.status, 0) << xml.err;
        std::map<std::string, int> sizes;
        std::map<int, int> characters_at;
        double diagram_top = -1;
        std::istringstream lines(xml.out);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_search(line, m, page_start)) diagram_top = -1;
            if (std::regex_search(line, m, fontspec)) sizes[m[1]] = std::stoi(m[2]);
            if (!std::regex_search(line, m, text)) continue;
            const double top = std::stod(m[1]);
            const std::string content = m[3];
            if (content.find("ブロック図") != std::string::npos) diagram_top = top;
            const int size = sizes.at(m[2]);
            characters_at[size] += static_cast<int>(content.size());
            const bool in_diagram =
                diagram_top >= 0 && top > diagram_top && top < diagram_top + 85 * 72 / 25.4 * kZoom;
            if (!in_diagram) {
                EXPECT_GE(size, 18) << content << " at " << size / kZoom << " points";
            }
        }
        ASSERT_FALSE(characters_at.empty());
        const auto body = std::max_element(characters_at.begin(), characters_at.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_GE(body->first, 21) << "the body at " << body->first / kZoom << " points";
    }
}

TEST(Documents, FailedWriteGivesStatusOneAndLeavesAnyOldFile) {
    Scratch scratch;
    const fs::path old_file = scratch / "old.pdf";
    const std::string old_contents = "an older document\n";
    struct Case {
        std::string kind;
        fs::path file;
        std::string prefix;
    };
    const std::vector<Case> cases = {
        {"handout", "/dev/full", ""},
        {"worksheet", "/dev/full", ""},
        {"handout", scratch / "missing" / "sheet.pdf", ""},
        // Too large for the process's file size limit: the temporary file fails, not the old file.
        {"handout", old_file, "ulimit -f 4; "},
        {"worksheet", old_file, "ulimit -f 4; "},
    };
    for (const Case& c : cases) {
        std::ofstream(old_file, std::ios::binary) << old_contents;
        const Outcome o = make_document(c.kind, c.file, "0.3", c.prefix);
        EXPECT_EQ(o.status, 1) << c.kind << " " << c.file;
        // The last line: the toolkit may have spoken of its own set-up before it.
        EXPECT_EQ(last_line(o.err).rfind("kelvasto: could not write " + c.file.string() + ": ", 0), 0u)
            << o.err;
        EXPECT_EQ(slurp(old_file), old_contents);
        EXPECT_FALSE(fs::exists(scratch / "missing"));
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(scratch.folder())) left.push_back(entry.path());
        EXPECT_EQ(left, std::vector<fs::path>{old_file}) << "no temporary file stays behind";
    }
}

TEST(Documents, RefusedTextOrSettingsGiveStatusTwoAndWriteNothing) {
    Scratch scratch;
    const fs::path old_file = scratch / "old.pdf", new_file = scratch / "new.pdf";
    const std::string old_contents = "an older document\n";
    std::ofstream(old_file, std::ios::binary) << old_contents;
    struct Case {
        std::string arguments;
        std::string refused;  // the text, as the shell reads it, whose --report line is expected
    };
    const std::vector<Case> cases = {
        {"abc", "abc"}, {"0.3 0.3abc", "0.3abc"}, {"0.3 ''", "''"}, {"1e39", "1e39"}, {"0.3 --bits 17", ""},
    };
    for (const std::string kind : {"handout", "worksheet"}) {
        for (const Case& c : cases) {
            for (const fs::path& file : {old_file, new_file}) {
                const Outcome o = make_document(kind, file, c.arguments);
                EXPECT_EQ(o.status, 2) << kind << " " << c.arguments;
                // A refused text is one line; a setting out of range is a usage error, with its hint.
                EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), c.refused.empty() ? 2 : 1) << o.err;
                if (!c.refused.empty()) {
                    const Outcome report = run_shell("'" KELVASTO_EXECUTABLE "' --report " + c.refused);
                    EXPECT_EQ(o.err, report.err) << "the same line as the text report";
                }
                EXPECT_EQ(slurp(old_file), old_contents);
                EXPECT_FALSE(fs::exists(new_file));
            }
        }
    }
}

}  // namespace
