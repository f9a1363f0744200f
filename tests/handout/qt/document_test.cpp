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
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/conversion_report.h"
#include "engine/conversion_trace.h"
#include "explain/decimal_text.h"
#include "explain/qt/table_text.h"
#include "forms/text_surface.h"
#include "handout/worksheet_content.h"
#include "support/pdf_reading.h"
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

// The words of a page's text, without the page number at its foot.
std::vector<std::string> page_words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    const std::size_t n = words.size();
    if (n >= 3 && words[n - 3] == "-" && words[n - 1] == "-" &&
        std::isdigit(static_cast<unsigned char>(words[n - 2][0])) != 0)
        words.resize(n - 3);
    return words;
}

// kelvasto asked for a document, without a display.
Outcome make_document(const std::string& kind, const fs::path& file, const std::string& arguments = "",
                      const std::string& prefix = "") {
    return run_shell(prefix + "env -u DISPLAY -u WAYLAND_DISPLAY '" KELVASTO_EXECUTABLE "' --" + kind + " '" +
                     file.string() + "' " + arguments);
}

engine::ConversionTrace trace_of(float input, engine::ConverterSettings settings = {}) {
    return engine::trace_conversion(input, settings);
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

    const engine::ConversionTrace trace = trace_of(0.3f);
    EXPECT_EQ(first_missing_row(text, explain::qt::sar_table(trace)), "");
    EXPECT_EQ(first_missing_row(text, explain::qt::delta_sigma_table(trace)), "");
    EXPECT_EQ(first_missing_row(text, explain::qt::comparison_table(trace)), "");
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
    const std::size_t second_input = text.find(squeezed("0.4000000059604644775390625"));
    ASSERT_NE(second_input, std::string::npos);
    const std::size_t first = text.find(title);
    ASSERT_NE(first, std::string::npos) << "the resolution plot's title";
    EXPECT_LT(first, second_input) << "the first input's plot stands before the second input";
    EXPECT_NE(text.find(title, second_input), std::string::npos) << "the second input has its own";
}

// Each input starts a page of its own, in the order given, with the window's
// report in its picture; every page is A4 portrait and numbered at its foot.
TEST(Handout, IsA4WithEachInputStartingAPageOfItsOwn) {
    Scratch scratch;
    const fs::path pdf = scratch / "sheet.pdf";
    const std::vector<std::string> inputs = {"0.3", "0.4", "1e-45", "-0.5", "1", "3.5", "0.99999994"};
    std::string arguments;
    for (const std::string& input : inputs) arguments += " " + input;
    const Outcome o = make_document("handout", pdf, arguments);
    ASSERT_EQ(o.status, 0) << o.err;
    const int pages = page_count(pdf);
    ASSERT_GE(pages, static_cast<int>(inputs.size()));
    const std::string sizes = pdf_info(pdf, "-f 1 -l " + std::to_string(pages));
    std::size_t next = 0;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = squeezed(pdf_text(pdf, page, page));
        // The block diagrams, too wide for the portrait width, turn their pages.
        const bool diagram = text.rfind(squeezed("ブロック図："), 0) == 0;
        const std::string portrait = "size: +595(\\.\\d+)? x 841\\.89|size: +595(\\.\\d+)? x 842";
        const std::string landscape = "size: +841\\.89 x 595(\\.\\d+)?|size: +842 x 595(\\.\\d+)?";
        const std::regex a4("Page +" + std::to_string(page) + " (" + (diagram ? landscape : portrait) + ")");
        EXPECT_TRUE(std::regex_search(sizes, a4))
            << "page " << page << " is not A4 " << (diagram ? "landscape" : "portrait") << ":\n"
            << sizes;
        const std::string number = "-" + std::to_string(page) + "-";
        EXPECT_TRUE(text.size() >= number.size() &&
                    text.compare(text.size() - number.size(), number.size(), number) == 0)
            << "page " << page << " ends "
            << text.substr(text.size() - std::min<std::size_t>(text.size(), 40));
        if (next == inputs.size() || text.rfind(squeezed("配布資料　入力電圧 " + inputs[next]), 0) != 0) {
            EXPECT_TRUE(next > 0) << "page 1 starts " << text.substr(0, 80);
            continue;
        }
        const std::string stream = report_lines(inputs[next])[1];
        EXPECT_NE(text.find(squeezed(stream)), std::string::npos) << "page " << page << ": " << stream;
        ++next;
    }
    EXPECT_EQ(next, inputs.size()) << "the input that has no page starting with it";
}

TEST(Handout, LongTablesRunOnUnderTheirHeaderAndOtherSettingsHaveNoWindowPicture) {
    Scratch scratch;
    const fs::path pdf = scratch / "long.pdf";
    const Outcome o = make_document("handout", pdf, "0.3 --bits 12 --cycles 300");
    ASSERT_EQ(o.status, 0) << o.err;
    const int pages = page_count(pdf);
    ASSERT_GT(pages, 2);
    const engine::ConversionTrace trace = trace_of(0.3f, {12, 300});
    const std::string all = squeezed(pdf_text(pdf));
    EXPECT_EQ(first_missing_row(all, explain::qt::delta_sigma_table(trace)), "");
    EXPECT_EQ(first_missing_row(all, explain::qt::sar_table(trace)), "");
    EXPECT_EQ(all.find("A-D変換"), std::string::npos)
        << "the window's picture is only at 8 bits and 30 cycles";

    const std::string first_header = explain::qt::delta_sigma_table(trace).headers[0].toStdString();
    // The block diagrams' two pages close the handout; before them the plots'.
    const int plots_page = pages - 2;
    ASSERT_EQ(page_words(pdf_text(pdf, plots_page + 1, plots_page + 1))[0].rfind("ブロック図：", 0), 0U);
    for (int page = 2; page < plots_page; ++page) {
        const std::vector<std::string> words = page_words(pdf_text(pdf, page, page));
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words[0], first_header) << "page " << page;
    }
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
                const engine::ConversionTrace trace =
                    trace_of(std::strtof(input.c_str(), nullptr), {bits, cycles});
                for (const explain::qt::Table& table :
                     {explain::qt::sar_table(trace), explain::qt::delta_sigma_table(trace),
                      explain::qt::comparison_table(trace)}) {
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

// The text of each section of a document: a section starts on a page whose text
// starts with one of the headings, and runs on over the pages after it.
std::vector<std::string> sections(const std::string& text, const std::vector<std::string>& headings) {
    std::vector<std::string> found;
    std::istringstream pages(text);
    for (std::string page; std::getline(pages, page, '\f');) {
        const std::string squeezed_page = squeezed(page);
        const bool starts = std::any_of(headings.begin(), headings.end(), [&](const std::string& heading) {
            return squeezed_page.rfind(squeezed(heading), 0) == 0;
        });
        if (starts || found.empty()) found.emplace_back();
        found.back() += page + "\n";
    }
    return found;
}

std::vector<std::string> plain_texts(const std::vector<explain::Message>& messages) {
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const explain::Message& message : messages) texts.push_back(explain::plain_text(message));
    return texts;
}

// The student's pages for 0.3 and 0.4: the rules, the 学籍番号 and 氏名 fields, the
// tables blank but for the step and cycle numbers, the answer boxes empty. The key:
// every cell, the integrators to four decimals whose sign is the trace's output bit
// (0.4's cycle 5 ends at +2.98e-8, written +0.0000, and outputs 1) beside their exact
// values, and the answers in their boxes.
TEST(Worksheet, StudentPagesHaveTheRulesAndBlanksAndTheKeyHasTheAnswers) {
    Scratch scratch;
    const fs::path pdf = scratch / "worksheet.pdf";
    const Outcome o = make_document("worksheet", pdf, "0.3 0.4");
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> parts =
        sections(pdf_text(pdf), {"ワークシート　入力電圧", "解答　入力電圧"});
    ASSERT_EQ(parts.size(), 4u) << "the student's pages for each input, then the key for each";

    const std::vector<std::string> inputs = {"0.3", "0.4"};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(inputs[i]);
        const engine::ConversionTrace trace = trace_of(std::strtof(inputs[i].c_str(), nullptr));
        const explain::qt::Table sar = explain::qt::sar_table(trace);
        const explain::qt::Table stream =
            explain::qt::table_text(handout::worksheet_delta_sigma_table(trace, false));
        const explain::qt::Table key_stream =
            explain::qt::table_text(handout::worksheet_delta_sigma_table(trace, true));
        const std::string& student = parts[i];
        const std::string student_squeezed = squeezed(student);
        EXPECT_EQ(student_squeezed.rfind(squeezed("ワークシート　入力電圧 " + inputs[i]), 0), 0u);
        std::vector<std::string> asked = plain_texts(handout::worksheet_fields());
        for (const std::string& rule : plain_texts(handout::worksheet_rules())) asked.push_back(rule);
        EXPECT_EQ(first_missing_in_order(student_squeezed, asked), "") << "the fields, then the rules";
        EXPECT_NE(student_squeezed.find(squeezed("+0.0000")), std::string::npos) << "the rules' signed zero";
        // Headers and the step and cycle numbers stand; every other cell is blank.
        std::vector<std::string> numbered;
        for (const explain::qt::Table* table : {&sar, &stream}) {
            numbered.push_back(table->headers.join(" ").toStdString());
            for (const QStringList& row : table->rows) numbered.push_back(row[0].toStdString());
        }
        const std::vector<std::string> answers = plain_texts(handout::worksheet_answers());
        numbered.insert(numbered.end(), answers.begin(), answers.end());
        EXPECT_EQ(first_missing_in_order(student_squeezed, numbered), "");
        // The heading gives the input's exact value; nothing below it gives an answer.
        std::istringstream words(student.substr(student.find(sar.headers[0].toStdString())));
        std::vector<std::string> tokens;
        for (std::string word; words >> word;) tokens.push_back(word);
        std::vector<std::string> secret = plain_texts(handout::worksheet_answer_values(trace));
        for (const explain::qt::Table* table : {&sar, &key_stream}) {
            for (const QStringList& row : table->rows) {
                for (qsizetype c = 1; c < row.size(); ++c) secret.push_back(row[c].toStdString());
            }
        }
        for (const std::string& answer : secret) {
            if (answer.size() < 4) continue;  // a lone digit or bit also numbers a row
            EXPECT_TRUE(std::find(tokens.begin(), tokens.end(), answer) == tokens.end())
                << "answer " << answer << " on the student's page";
        }

        const std::string key = squeezed(parts[2 + i]);
        EXPECT_EQ(key.rfind(squeezed("解答　入力電圧 " + inputs[i]), 0), 0u);
        EXPECT_EQ(first_missing_row(key, sar), "");
        EXPECT_EQ(first_missing_row(key, key_stream), "");
        EXPECT_EQ(first_missing_row(key, explain::qt::comparison_table(trace)), "");
        EXPECT_EQ(first_missing_in_order(key, plain_texts(handout::worksheet_answer_values(trace))), "");
        for (std::size_t c = 0; c < trace.cycles.size(); ++c) {
            const QString after = key_stream.rows[static_cast<qsizetype>(c)][3];
            EXPECT_EQ(after.startsWith(QLatin1Char('+')), trace.cycles[c].bit)
                << "cycle " << c + 1 << ": " << after.toStdString();
        }
    }
    const engine::ConversionTrace point_four = trace_of(0.4f);
    const engine::Cycle& fifth = point_four.cycles[4];
    EXPECT_TRUE(fifth.bit);
    EXPECT_GT(fifth.integrator_after, 2.9e-8f);
    EXPECT_LT(fifth.integrator_after, 3.0e-8f);
    const std::string fifth_row =
        squeezed("5 0 -0.4000 +0.0000 1 3 " + explain::exact_decimal(fifth.integrator_after));
    EXPECT_NE(squeezed(parts[3]).find(fifth_row), std::string::npos) << "0.4's cycle 5 in the key";

    // Room to write: the numbered rows of the student's tables for 0.3 stand at least
    // 6 mm apart on each page.
    const Outcome boxes = run_shell("pdftotext -bbox -f 1 -l 2 " + quoted(pdf) + " -");
    ASSERT_EQ(boxes.status, 0);
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>(\\d+)</word>");
    std::vector<double> rows;
    for (auto it = std::sregex_iterator(boxes.out.begin(), boxes.out.end(), word);
         it != std::sregex_iterator(); ++it) {
        if (std::stod((*it)[1]) < 40) rows.push_back(std::stod((*it)[2]));  // the first column
    }
    ASSERT_EQ(rows.size(), 38u) << "8 steps and 30 cycles";
    int gaps = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (r == 8 || rows[r] < rows[r - 1]) continue;  // between the tables, or a new page
        EXPECT_GE(rows[r] - rows[r - 1], 6.0 * 72 / 25.4 - 0.5) << "row " << r;
        ++gaps;
    }
    EXPECT_GE(gaps, 30);
}

// At 16 bits the successive-approximation table's candidate codes stand on a line
// beneath each row, written in by hand on the student's pages: as tall as the 6 mm
// rows, from the row's number to the line and from the line to the next row.
TEST(Worksheet, AtSixteenBitsTheLinesBeneathTheRowsAreAsTallAsTheRows) {
    Scratch scratch;
    const fs::path pdf = scratch / "sheet.pdf";
    ASSERT_EQ(make_document("worksheet", pdf, "0.3 --bits 16").status, 0);
    const std::vector<kelvasto_test::PdfPage> pages = kelvasto_test::pdf_words(pdf);
    ASSERT_FALSE(pages.empty());
    const std::string beneath = "残りの候補コード";
    // The student's first page: the step numbers in the first column and the lines' names.
    std::vector<const kelvasto_test::PdfWord*> marks;
    for (const kelvasto_test::PdfWord& word : pages[0].words) {
        const bool step = word.left < 40 && !word.text.empty() &&
                          std::all_of(word.text.begin(), word.text.end(), [](char c) {
                              return std::isdigit(static_cast<unsigned char>(c)) != 0;
                          });
        if ((step && word.top > 100) || word.text == beneath) marks.push_back(&word);
    }
    ASSERT_GE(marks.size(), 10u);
    int lines = 0;
    for (std::size_t m = 0; m + 2 < marks.size(); ++m) {
        if (marks[m + 1]->text != beneath) continue;
        SCOPED_TRACE("step " + marks[m]->text);
        EXPECT_GE(marks[m + 1]->top - marks[m]->top, 6 * kPointsPerMillimetre - 0.1) << "the row";
        EXPECT_GE(marks[m + 2]->top - marks[m + 1]->top, 6 * kPointsPerMillimetre - 0.1)
            << "the line beneath";
        ++lines;
    }
    EXPECT_GE(lines, 10);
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
        {"handout", {"0.3"}, {16, 100}},
        {"handout", {"1e-45", "3.4028235e38"}, {}},
        {"worksheet", {"0.3", "0.4"}, {}},
        {"worksheet", {"1e-45", "3.4028235e38"}, {}},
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

// The page number has the foot of the margins to itself: the 6 mm above the 10 mm
// bottom margin, on portrait and landscape pages alike.
TEST(Documents, NothingButThePageNumberStandsInTheFoot) {
    Scratch scratch;
    for (const WideDocument& document : wide_documents()) {
        const std::vector<kelvasto_test::PdfPage> pages = kelvasto_test::pdf_words(made(scratch, document));
        ASSERT_FALSE(pages.empty()) << document.kind;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const double foot_top = pages[p].height - (10.0 + 6.0) * kPointsPerMillimetre;
            std::string foot;
            for (const kelvasto_test::PdfWord& word : pages[p].words)
                if (word.bottom > foot_top + 0.5) foot += word.text;
            EXPECT_EQ(foot, "-" + std::to_string(p + 1) + "-")
                << document.kind << " " << document.inputs[0] << ", page " << p + 1;
        }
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
            const engine::ConversionTrace trace =
                trace_of(std::strtof(input.c_str(), nullptr), document.settings);
            std::vector<explain::qt::Table> tables = {explain::qt::sar_table(trace),
                                                      explain::qt::comparison_table(trace)};
            tables.push_back(
                document.kind == "handout"
                    ? explain::qt::delta_sigma_table(trace)
                    : explain::qt::table_text(handout::worksheet_delta_sigma_table(trace, true)));
            for (const explain::qt::Table& table : tables) {
                for (const QString& header : table.headers) {
                    for (const std::string& word : page_words(header.toStdString()))
                        EXPECT_TRUE(on_one_line(word)) << "header word " << word;
                }
                for (const QStringList& row : table.rows) {
                    for (const QString& cell : row)
                        EXPECT_TRUE(on_one_line(single_spaced(cell.toStdString())))
                            << "cell " << cell.toStdString();
                }
            }
            EXPECT_TRUE(on_one_line(explain::exact_decimal(trace.input_voltage)))
                << "the heading's exact value";
        }
    }
}

// No text under 9 points, the plots' and the window picture's included. pdftohtml
// reports each font as drawn on the page, scale and all, in its fontspec list, at
// -zoom 3 as three times its point size rounded to a whole number: 27 is 9 points
// to within a sixth of a point. (pdftotext -bbox gives only word boxes, whose
// height is the face's ascent and descent and differs from face to face.)
TEST(Documents, NoTextIsSmallerThanNinePoints) {
    Scratch scratch;
    const std::regex fontspec(R"re(<fontspec id="\d+" size="(\d+)" family="([^"]*)")re");
    for (const WideDocument& document : wide_documents()) {
        SCOPED_TRACE(document.kind + " " + document.inputs[0]);
        const fs::path pdf = made(scratch, document);
        const Outcome xml = run_shell("pdftohtml -xml -i -stdout -zoom 3 " + quoted(pdf));
        ASSERT_EQ(xml.status, 0) << xml.err;
        int fonts = 0;
        for (auto it = std::sregex_iterator(xml.out.begin(), xml.out.end(), fontspec);
             it != std::sregex_iterator(); ++it) {
            EXPECT_GE(std::stoi((*it)[1]), 27)
                << (*it)[2] << " at " << std::stoi((*it)[1]) / 3.0 << " points";
            ++fonts;
        }
        EXPECT_GT(fonts, 2);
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
