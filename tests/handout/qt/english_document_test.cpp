// SPDX-License-Identifier: GPL-3.0-or-later
// Handouts and worksheets in English beside the Japanese ones, and the block
// diagrams' values in the handout, read back with poppler-utils.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/conversion_trace.h"
#include "explain/decimal_text.h"
#include "handout/converted_input.h"
#include "support/kelvasto_program.h"
#include "support/pdf_reading.h"

namespace {

namespace fs = std::filesystem;
using kelvasto_test::Outcome;
using kelvasto_test::pdf_info;
using kelvasto_test::pdf_text;
using kelvasto_test::quoted;
using kelvasto_test::run_shell;
using kelvasto_test::Scratch;
using kelvasto_test::squeezed;

Outcome make(const std::string& kind, const std::string& language, const fs::path& pdf,
             const std::string& arguments) {
    return kelvasto_test::run("--lang " + language + " --" + kind + " " + quoted(pdf) + " " + arguments,
                              "env -u DISPLAY -u WAYLAND_DISPLAY");
}

bool is_japanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool holds_japanese(const std::string& text) {
    const std::u32string wide = QString::fromStdString(text).toStdU32String();
    return std::any_of(wide.begin(), wide.end(), is_japanese);
}

// A letter that makes a digit next to it part of a word ("2進", "10進"), which a
// language may write without the digit ("binary").
bool is_letter(char32_t c) {  // the kana, kanji and half-width kana but the middle dot 「・」
    return (c >= 0x3040 && c <= 0x30FF && c != 0x30FB) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Every run of digits in the document's numbers, in order. Left out: the footers
// that number the pages, digits inside a word, and the header a table repeats at the top of a
// page, since where a page breaks depends on the length of the words.
std::vector<std::string> digit_runs(const std::string& text) {
    std::vector<std::string> runs;
    std::vector<std::string> seen;
    std::istringstream pages(text);
    for (std::string page; std::getline(pages, page, '\f');) {
        std::istringstream lines(page);
        std::vector<std::string> page_lines;
        for (std::string line; std::getline(lines, line);) page_lines.push_back(line);
        static const std::regex page_number(R"(^.* — \d+ / \d+$)");
        std::size_t first = 0;
        // The lines a page repeats at its top, up to its first row: the boxes to write in
        // and a continued table's header.
        while (first < page_lines.size() && !page_lines[first].empty() &&
               std::isdigit(static_cast<unsigned char>(page_lines[first][0])) == 0 &&
               std::find(seen.begin(), seen.end(), page_lines[first]) != seen.end())
            ++first;
        for (std::size_t l = first; l < page_lines.size(); ++l) {
            if (std::regex_match(page_lines[l], page_number)) continue;
            const std::u32string line = QString::fromStdString(page_lines[l]).toStdU32String();
            for (std::size_t at = 0; at < line.size();) {
                if (line[at] < '0' || line[at] > '9') {
                    ++at;
                    continue;
                }
                std::size_t end = at;
                while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
                const bool in_word =
                    (at > 0 && is_letter(line[at - 1])) || (end < line.size() && is_letter(line[end]));
                if (!in_word)
                    runs.push_back(QString::fromStdU32String(line.substr(at, end - at)).toStdString());
                at = end;
            }
        }
        seen.insert(seen.end(), page_lines.begin(), page_lines.end());
    }
    return runs;
}

// Where two lists of digit runs first part, with a few runs of each around it;
// empty when they are the same.
std::string first_difference(const std::vector<std::string>& japanese,
                             const std::vector<std::string>& english) {
    std::size_t i = 0;
    while (i < japanese.size() && i < english.size() && japanese[i] == english[i]) ++i;
    if (i == japanese.size() && i == english.size()) return {};
    auto around = [i](const std::vector<std::string>& runs) {
        std::string text;
        for (std::size_t j = i >= 3 ? i - 3 : 0; j < std::min(runs.size(), i + 4); ++j)
            text += (j == i ? "[" : "") + runs[j] + (j == i ? "] " : " ");
        return text;
    };
    return "run " + std::to_string(i) + ": Japanese " + around(japanese) + "/ English " + around(english);
}

// The same numbers, digit for digit and in the same order, in the English
// document as in the Japanese one: only words change.
TEST(EnglishDocuments, HoldTheSameNumbersAsTheJapaneseOnes) {
    Scratch scratch;
    const struct {
        std::string kind;
        std::string arguments;
    } cases[] = {{"handout", "0.3"},
                 {"worksheet", "0.3"},
                 {"handout", "0.3 -1e-45 --bits 12 --cycles 40"},
                 {"worksheet", "0.4 3.4e38 --bits 3 --cycles 7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.arguments);
        const fs::path japanese = scratch / "ja.pdf", english = scratch / "en.pdf";
        ASSERT_EQ(make(c.kind, "ja", japanese, c.arguments).status, 0);
        ASSERT_EQ(make(c.kind, "en", english, c.arguments).status, 0);
        const std::vector<std::string> runs = digit_runs(pdf_text(japanese));
        EXPECT_GT(runs.size(), 100u) << "the tables' numbers were read";
        EXPECT_EQ(first_difference(runs, digit_runs(pdf_text(english))), "");
    }
}

struct Word {
    double left, top, right, bottom;
    std::string text;
};

// Each page's words with their boxes, in points.
std::vector<std::vector<Word>> page_words(const fs::path& pdf) {
    const Outcome boxes = run_shell("pdftotext -bbox " + quoted(pdf) + " -");
    EXPECT_EQ(boxes.status, 0) << boxes.err;
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<std::vector<Word>> pages;
    std::istringstream lines(boxes.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<page ") != std::string::npos) pages.emplace_back();
        std::smatch m;
        if (!pages.empty() && std::regex_search(line, m, word))
            pages.back().push_back(
                {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return pages;
}

// The main window's picture on the handout's first page, in points: the hairline
// frame whose left edge is the first long upright line at the left margin.
QRectF window_picture(const Scratch& scratch, const fs::path& pdf) {
    constexpr int kDpi = 100;
    const fs::path stem = scratch / "first";
    EXPECT_EQ(
        run_shell("pdftoppm -singlefile -png -r 100 -f 1 -l 1 " + quoted(pdf) + " " + quoted(stem)).status,
        0);
    const QImage page =
        QImage(QString::fromStdString(stem.string() + ".png")).convertToFormat(QImage::Format_RGB32);
    auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    const int margin = static_cast<int>(10.0 * kDpi / 25.4);
    for (int x = margin - 1; x <= margin + 1; ++x) {
        for (int y = 0; y < page.height(); ++y) {
            int end = y;
            while (end < page.height() && dark(x, end)) ++end;
            if (end - y < kDpi) {
                y = end;
                continue;
            }
            int right = x;
            while (right + 1 < page.width() && dark(right + 1, y)) ++right;
            const double pt = 72.0 / kDpi;
            return QRectF(QPointF(x * pt, y * pt), QPointF((right + 1) * pt, end * pt));
        }
    }
    return {};
}

// The words with a Japanese character outside the window's picture, page by page.
std::vector<std::string> japanese_words(const Scratch& scratch, const fs::path& pdf, bool has_picture) {
    const QRectF picture = has_picture ? window_picture(scratch, pdf) : QRectF();
    if (has_picture) {
        EXPECT_GT(picture.height(), 100) << "the window's picture is found on the first page";
    }
    std::vector<std::string> found;
    const std::vector<std::vector<Word>> pages = page_words(pdf);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const Word& w : pages[p]) {
            const bool in_picture =
                p == 0 && picture.contains(QRectF(QPointF(w.left, w.top), QPointF(w.right, w.bottom)));
            if (!in_picture && holds_japanese(w.text))
                found.push_back("page " + std::to_string(p + 1) + ": " + w.text);
        }
    }
    return found;
}

// Everything the handout and worksheet write themselves is English: the heading of
// each input's first page and the document's title.
TEST(EnglishDocuments, TheirHeadingsAndTitlesAreEnglish) {
    Scratch scratch;
    for (const std::string kind : {"handout", "worksheet"}) {
        SCOPED_TRACE(kind);
        const fs::path pdf = scratch / "en.pdf";
        ASSERT_EQ(make(kind, "en", pdf, "0.3 0.4").status, 0);
        const std::string info = pdf_info(pdf);
        EXPECT_NE(info.find("Title:           Kelvasto "), std::string::npos) << info;
        EXPECT_FALSE(holds_japanese(info)) << info;
        std::istringstream pages(pdf_text(pdf));
        int headings = 0;
        for (std::string page; std::getline(pages, page, '\f');) {
            if (page.find("Input voltage") == std::string::npos) continue;
            std::istringstream lines(page);
            std::string line;
            for (int l = 0; l < 3 && std::getline(lines, line); ++l)
                EXPECT_FALSE(holds_japanese(line)) << "heading line: " << line;
            ++headings;
        }
        EXPECT_EQ(headings, kind == "handout" ? 2 : 4) << "each input's pages start with its heading";
    }
}

// In English too, each input's pages are numbered among themselves in the footer,
// and every page a student writes on opens with the boxes to fill in.
TEST(EnglishDocuments, NumberEachInputsPagesAndHeadTheStudentsPagesWithTheirBoxes) {
    Scratch scratch;
    const fs::path pdf = scratch / "en.pdf";
    ASSERT_EQ(make("worksheet", "en", pdf, "0.3").status, 0);
    const std::vector<kelvasto_test::PdfPage> pages = kelvasto_test::pdf_words(pdf);
    ASSERT_GE(pages.size(), 2u);
    std::vector<std::string> feet;
    for (const kelvasto_test::PdfPage& page : pages) {
        std::string foot;
        for (const kelvasto_test::PdfWord& word : page.words)
            if (word.bottom > page.height - 16 * 72 / 25.4 + 0.5) foot += word.text;
        feet.push_back(foot);
        std::vector<kelvasto_test::PdfWord> top;
        for (const kelvasto_test::PdfWord& word : page.words)
            if (word.top < 20 * 72 / 25.4) top.push_back(word);
        std::sort(top.begin(), top.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
        std::string head;
        for (const kelvasto_test::PdfWord& word : top) head += word.text + " ";
        EXPECT_EQ(head, "Year Class No. Name Date ") << "page " << feet.size();
    }
    const std::size_t student = static_cast<std::size_t>(std::count_if(
        feet.begin(), feet.end(), [](const std::string& foot) { return foot.rfind("Input0.3—", 0) == 0; }));
    ASSERT_GE(student, 1u);
    for (std::size_t p = 0; p < feet.size(); ++p) {
        const bool key = p >= student;
        const std::size_t k = key ? p - student + 1 : p + 1;
        const std::size_t n = key ? feet.size() - student : student;
        EXPECT_EQ(feet[p], std::string(key ? "Answerkey,input0.3—" : "Input0.3—") + std::to_string(k) + "/" +
                               std::to_string(n))
            << "page " << p + 1;
    }
}

// The whole check: no Japanese character anywhere in an English document but in
// The handout's block diagrams stand at the last step and the last cycle, their
// every value exact in the table that closes the input's pages: for 0.3 at 8 bits
// from reset, the DAC's threshold of step 8 and the integrators of cycle 30, against
// the trace.
TEST(Handout, BlockDiagramsStandBeforeTheExactValuesOfTheLastStepAndCycle) {
    Scratch scratch;
    const fs::path pdf = scratch / "sheet.pdf";
    ASSERT_EQ(make("handout", "ja", pdf, "0.3").status, 0);
    const engine::ConversionTrace trace = handout::convert_inputs({"0.3"}, {})[0].trace;
    const engine::SarStep& step = trace.steps.back();
    const engine::Cycle& cycle = trace.cycles.back();
    ASSERT_EQ(step.step, 8);
    ASSERT_EQ(cycle.number, 30);
    const std::string text = squeezed(pdf_text(pdf));
    EXPECT_EQ(kelvasto_test::first_missing_in_order(
                  text, {"ブロック図：逐次比較型、最後のステップ", "逐次比較型ステップ8/8",
                         "ブロック図：ΔΣ型、最後のサイクル", "ΔΣ型サイクル30", "正確な値",
                         "入力" + explain::exact_decimal(trace.input_voltage),
                         "しきい値(ステップ8)" + explain::exact_decimal(step.threshold),
                         "積分器の値(サイクル29、更新後)" + explain::exact_decimal(cycle.integrator_before),
                         "積分器の値(サイクル30、更新後)" + explain::exact_decimal(cycle.integrator_after)}),
              "");
}

}  // namespace
