// Handouts and worksheets as whole processes, read back as a reader would: text
// with pdftotext, pages and paper with pdfinfo, fonts with pdffonts, ink with
// pdftoppm.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/conversion_report.h"
#include "engine/conversion_trace.h"
#include "explain/table_text.h"
#include "forms/text_surface.h"
#include "support/pdf_reading.h"
#include "support/report_lines.h"
#include "support/window_picture.h"

namespace {

namespace fs = std::filesystem;
using kelvasto_test::cells_of;
using kelvasto_test::first_missing_in_order;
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

// kelvasto asked for a document, without a display.
Outcome make_document(const std::string& kind, const fs::path& file, const std::string& arguments = "",
                      const std::string& prefix = "") {
    // The prefix comes first on the command line, so it can be a shell command ending in a
    // semicolon or a variable assignment that env passes on. The file is in single quotes; the
    // arguments are not, so the shell splits them into several inputs and options.
    return run_shell(prefix + "env -u DISPLAY -u WAYLAND_DISPLAY '" KELVASTO_EXECUTABLE "' --" + kind + " '" +
                     file.string() + "' " + arguments);
}

// Runs the engine inside the test process, so the values expected on a page come from the same
// conversion code and not from copied tables.
engine::ConversionTrace trace_of(float input, engine::ConverterSettings settings = {}) {
    return engine::trace_conversion(input, settings);
}

QImage rendered_page(const Scratch& scratch, const fs::path& pdf, int page, int dpi) {
    // With -singlefile, pdftoppm adds only ".png" to this stem and no page number, so the name
    // read back below is known beforehand.
    const fs::path stem = scratch / ("page" + std::to_string(page));
    const Outcome o =
        run_shell("pdftoppm -singlefile -png -r " + std::to_string(dpi) + " -f " + std::to_string(page) +
                  " -l " + std::to_string(page) + " " + quoted(pdf) + " " + quoted(stem));
    // Expected rather than asserted, because ASSERT cannot be used in a function that returns a
    // value. If no picture was written, the caller gets a null image.
    EXPECT_EQ(o.status, 0) << o.err;
    return QImage(QString::fromStdString(stem.string() + ".png")).convertToFormat(QImage::Format_RGB32);
}

// Pixels passing the test inside a rectangle given in millimetres on the page.
template <class Test>
int ink_in(const QImage& page, int dpi, double left, double top, double right, double bottom, Test test) {
    // There are 25.4 mm to the inch, so at 100 dpi 10 mm is 39.37 and becomes pixel 39.
    auto px = [dpi](double mm) { return static_cast<int>(mm * dpi / 25.4); };
    int count = 0;
    // The bottom and right edges are exclusive and clipped to the page. The top and left are not
    // clipped and must not be negative.
    for (int y = px(top); y < std::min(page.height(), px(bottom)); ++y) {
        for (int x = px(left); x < std::min(page.width(), px(right)); ++x)
            count += test(page.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// The document is compared with the program's own text report and with tables made from a trace of
// the same input, so all three have to agree.
TEST(Handout, TextHasTheSevenReportLinesAndEveryTableValue) {
    Scratch scratch;
    const fs::path pdf = scratch / "sheet.pdf";
    const Outcome o = make_document("handout", pdf, "0.3");
    ASSERT_EQ(o.status, 0) << o.err;
    // The document goes to the file alone; nothing may appear on standard output.
    EXPECT_EQ(o.out, "");
    const std::string text = squeezed(pdf_text(pdf));

    const std::vector<std::string> lines = report_lines("0.3");
    ASSERT_EQ(lines.size(), 7u);
    for (const std::string& line : lines) EXPECT_NE(text.find(squeezed(line)), std::string::npos) << line;

    const engine::ConversionTrace trace = trace_of(0.3f);
    // An empty result means that no cell was missing. Each table is searched for separately, so
    // the order counts within a table but not between tables.
    EXPECT_EQ(first_missing_in_order(text, cells_of(explain::sar_table(trace))), "");
    EXPECT_EQ(first_missing_in_order(text, cells_of(explain::delta_sigma_table(trace))), "");
    EXPECT_EQ(first_missing_in_order(text, cells_of(explain::comparison_table(trace))), "");
    // This is the exact decimal value of the single nearest to 0.3, not the digits that were
    // typed.
    EXPECT_NE(text.find("0.300000011920928955078125"), std::string::npos) << "the input's exact value";
}

TEST(Handout, IsA4WithEachInputOnAPageOfItsOwn) {
    Scratch scratch;
    const fs::path pdf = scratch / "sheet.pdf";
    // Besides ordinary values these hold the smallest positive single (1e-45 reads as 2 to the
    // power -149), the largest single below 1, and values outside 0 to 1, whose texts have very
    // different lengths.
    const std::vector<std::string> inputs = {"0.3", "0.4", "1e-45", "-0.5", "1", "3.5", "0.99999994"};
    std::string arguments;
    for (const std::string& input : inputs) arguments += " " + input;
    const Outcome o = make_document("handout", pdf, arguments);
    ASSERT_EQ(o.status, 0) << o.err;
    const int pages = static_cast<int>(inputs.size());
    EXPECT_EQ(page_count(pdf), pages);
    // Given a page range, pdfinfo prints one size line for each page, which the pattern below
    // picks out by page number.
    const std::string sizes = pdf_info(pdf, "-f 1 -l " + std::to_string(pages));
    for (int page = 1; page <= pages; ++page) {
        // A4 is 595.28 by 841.89 points. The pattern also takes sizes rounded to whole points,
        // such as 595 by 842.
        const std::regex a4("Page +" + std::to_string(page) + " size: +595(\\.\\d+)? x 841\\.89|Page +" +
                            std::to_string(page) + " size: +595(\\.\\d+)? x 842");
        EXPECT_TRUE(std::regex_search(sizes, a4)) << "page " << page << " is not A4 portrait:\n" << sizes;
        const std::string text = squeezed(pdf_text(pdf, page, page));
        const std::string heading = squeezed("配布資料　入力電圧 " + inputs[page - 1]);
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the page begins with its heading.
        EXPECT_EQ(text.rfind(heading, 0), 0u) << "page " << page << " starts " << text.substr(0, 80);
        const std::string stream = report_lines(inputs[page - 1])[1];
        EXPECT_NE(text.find(squeezed(stream)), std::string::npos) << "page " << page << ": " << stream;
    }
}

TEST(Handout, LongTablesRunOnUnderTheirHeaderAndOtherSettingsHaveNoWindowPicture) {
    Scratch scratch;
    const fs::path pdf = scratch / "long.pdf";
    const Outcome o = make_document("handout", pdf, "0.3 --bits 12 --cycles 300");
    ASSERT_EQ(o.status, 0) << o.err;
    const int pages = page_count(pdf);
    // The loop over continued pages skips the first and the last, so with two pages or fewer it
    // would check nothing.
    ASSERT_GT(pages, 2);
    const engine::ConversionTrace trace = trace_of(0.3f, {12, 300});
    const std::string all = squeezed(pdf_text(pdf));
    EXPECT_EQ(first_missing_in_order(all, cells_of(explain::delta_sigma_table(trace))), "");
    EXPECT_EQ(first_missing_in_order(all, cells_of(explain::sar_table(trace))), "");
    EXPECT_EQ(all.find("A-D変換"), std::string::npos)
        << "the window's picture is only at 8 bits and 30 cycles";

    // The header cells are joined without a separator and squeezed like the page's text, so the
    // two can be compared as one run of characters.
    const std::string header = squeezed(explain::delta_sigma_table(trace).headers.join("").toStdString());
    // The first page opens with the heading, and the last is left out; each page between them must
    // repeat the stream table's header at its top.
    for (int page = 2; page < pages; ++page) {
        const std::string text = squeezed(pdf_text(pdf, page, page));
        EXPECT_EQ(text.rfind(header, 0), 0u) << "page " << page << " starts " << text.substr(0, 80);
    }
}

// A table header stays with the row below it: over word lengths and cycle counts
// that put page breaks everywhere, no page ends on a header, and no page starts
// with a row as if its header had stayed behind. The integrator of -1e-45 is a
// long exact decimal in every cycle, so its rows are taller than the header.
TEST(Handout, NoPageEndsOnATableHeaderAndEveryContinuedTableStartsWithIt) {
    // Two inputs, three word lengths and four cycle counts give twelve documents, each checked
    // page by page.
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
            std::vector<std::string> headers, rows;
            for (const std::string& input : inputs) {
                // The input text is read as a single, so the expected rows come from the number
                // the program converts.
                const engine::ConversionTrace trace =
                    trace_of(std::strtof(input.c_str(), nullptr), {bits, cycles});
                for (const explain::Table& table :
                     {explain::sar_table(trace), explain::delta_sigma_table(trace),
                      explain::comparison_table(trace)}) {
                    // Headers and rows of all three tables of both inputs go into one pool, since
                    // a page break may fall in any of them.
                    headers.push_back(squeezed(table.headers.join("").toStdString()));
                    for (const QStringList& row : table.rows)
                        rows.push_back(squeezed(row.join("").toStdString()));
                }
            }
            // pdftotext ends each page with a form feed, so splitting there gives one string per
            // page and no empty one after the last.
            std::istringstream all(pdf_text(pdf));
            int number = 0;
            for (std::string page; std::getline(all, page, '\f');) {
                ++number;
                const std::string text = squeezed(page);
                for (const std::string& header : headers) {
                    // Asks whether the page ends with the header. The size is tested first because
                    // the subtraction would wrap around on a page shorter than the header.
                    EXPECT_FALSE(text.size() >= header.size() &&
                                 text.compare(text.size() - header.size(), header.size(), header) == 0)
                        << "page " << number << " ends on a header";
                }
                for (const std::string& row : rows) {
                    EXPECT_NE(text.rfind(row, 0), 0u) << "page " << number << " starts with a row: " << row;
                }
            }
            // Keeps the test from passing on an empty text: each input starts a page of its own,
            // so there are at least two.
            EXPECT_GE(number, static_cast<int>(inputs.size()));
        }
    }
}

// Every table runs from the left margin to the right one: its shaded header row
// spans the page's 10 mm margins, in the handout and the worksheet alike.
TEST(Documents, EveryTableSpansTheWidthBetweenTheMargins) {
    Scratch scratch;
    constexpr int kDpi = 100;
    // Kept as a fraction for the comparison below: at 100 dpi the margins lie at 39.4 and 787.4
    // pixels, and a tolerance of 3 absorbs the rounding of the edges.
    auto px = [](double mm) { return mm * kDpi / 25.4; };
    // Only this exact grey counts as header shade; the blended greys at the edges of letters
    // mostly have other values.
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
        // A band is an unbroken run of shaded pixel rows, counted where it begins. The edges are
        // measured once per band, on its first row.
        int bands = 0;
        bool in_band = false;
        for (int y = 0; y < page.height(); ++y) {
            int left = -1, right = -1, count = 0;
            for (int x = 0; x < page.width(); ++x) {
                if (!shade(page.pixel(x, y))) continue;
                // The first matching pixel gives the left edge and the last one seen the right, so
                // header type standing between them does no harm.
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
// Japanese, the document is made and the one line names the Japanese text.
TEST(Documents, WithoutAFontForLatinLettersAndDigitsNothingIsWritten) {
    // Each run gets a font configuration that names one folder only, so the fonts installed on the
    // machine cannot change the outcome.
    Scratch scratch;
    const fs::path latin_fonts = "/usr/share/fonts/truetype/dejavu";
    ASSERT_TRUE(fs::exists(latin_fonts / "DejaVuSans.ttf")) << "fonts-dejavu-core gives the Latin-only case";
    fs::create_directories(scratch / "empty");
    const struct {
        fs::path fonts;
        int status;
        std::string says;
    } cases[] = {{scratch / "empty", 1, "kelvasto: no installed font can draw Latin letters and digits"},
                 {latin_fonts, 0, "kelvasto: no installed font covers Japanese"}};
    for (const auto& c : cases) {
        const fs::path config = scratch / "fonts.conf";
        // The font cache goes into the scratch folder, apart from the user's own. The stream is a
        // temporary, so the file is complete and closed at the end of this statement, before the
        // program reads it.
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              << "<fontconfig><dir>" << c.fonts.string() << "</dir><cachedir>"
                              << (scratch / "cache").string() << "</cachedir></fontconfig>\n";
        for (const std::string kind : {"handout", "worksheet"}) {
            SCOPED_TRACE(kind + " with the fonts of " + c.fonts.string());
            const fs::path pdf = scratch / "sheet.pdf";
            // The trailing space makes this a variable assignment for the one command that follows
            // it.
            const Outcome o = make_document(kind, pdf, "0.3", "FONTCONFIG_FILE=" + quoted(config) + " ");
            EXPECT_EQ(o.status, c.status);
            // Counting line ends shows that the reason is given once and that nothing else is
            // printed with it.
            EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
            EXPECT_EQ(o.err.rfind(c.says, 0), 0u) << o.err;
            EXPECT_EQ(fs::exists(pdf), c.status == 0);
            if (c.status == 0) {
                // Digits need only the Latin font, so the input's exact value can still be read in
                // a document without Japanese glyphs.
                EXPECT_NE(pdf_text(pdf).find("0.300000011920928955078125"), std::string::npos);
            }
            // Removed so that the next run's check for the file cannot be met by this one's.
            // Removing a file that was never written is not an error.
            fs::remove(pdf);
        }
    }
}

TEST(Documents, InputsAtTheEdgesOfSinglePrecisionGiveDocumentsThatReadCleanly) {
    Scratch scratch;
    // Values close to the largest single, the smallest ones of either sign, and negative zero.
    // Their exact decimals are the longest texts the layout has to place.
    const std::string edges = "3.4e38 -3.4e38 1e38 1e-45 -1e-45 -0";
    for (const std::string kind : {"handout", "worksheet"}) {
        const fs::path pdf = scratch / (kind + ".pdf");
        const Outcome made = make_document(kind, pdf, edges);
        ASSERT_EQ(made.status, 0) << made.err;
        // The pictures are not looked at, so 20 dpi is enough: what matters is that drawing every
        // page brings no complaint on standard error.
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
    // The first two lines of the listing are the column titles and a rule of dashes.
    for (int skip = 0; skip < 2 && std::getline(lines, line);) ++skip;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        ASSERT_GE(words.size(), 6u) << line;
        // Counted from the end, because a font type such as "CID TrueType" is two words. The last
        // five are embedded, subset, unicode and the two numbers of the object ID, so the fifth
        // from the end says whether the font is embedded.
        EXPECT_EQ(words[words.size() - 5], "yes") << "not embedded: " << line;
        japanese = japanese || words[0].find("Gothic") != std::string::npos;
        ++listed;
    }
    // Without any listed font the loop would have checked nothing.
    EXPECT_GT(listed, 0);
    EXPECT_TRUE(japanese) << fonts.out;
}

// At the window's settings the page carries the window's picture, whose report
// stands in black and light red; at others it has none. Tables, plots and text are
// vectors either way: the window's style paints only its button's face from a
// small cached image.
TEST(Handout, TheWindowsPictureOnlyAtItsSettingsAndEverythingElseVectors) {
    Scratch scratch;
    // The two cases without a picture change one setting each, the bits or the cycles, so either
    // change alone must be enough to drop it.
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
            // The listing's first five columns are page, number, type, width and height; only the
            // size is used.
            fields >> page >> number >> type >> width >> height;
            // Leaves room for the button's small cached face but not for the window drawn as one
            // bitmap, which would be far larger.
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
            // The rectangle is the left half of the page below the heading, about 354 by 255
            // pixels at this resolution. The bounds are set low, to show that coloured and black
            // type is there without fixing its exact shape.
            EXPECT_GT(ink_in(page, kDpi, 10, 15, 100, 80, light_red), 500);
            EXPECT_GT(ink_in(page, kDpi, 10, 15, 100, 80, dark), 1000);
        } else {
            EXPECT_EQ(ink_in(page, kDpi, 10, 15, 100, 80, light_red), 0);
        }
        // The matching rectangle in the right half must have no light red at any settings.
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
    // With -bbox each word is listed with its box in points, measured from the page's top left
    // corner.
    const Outcome boxes = run_shell("pdftotext -bbox -f 1 -l 1 " + quoted(pdf) + " -");
    ASSERT_EQ(boxes.status, 0);
    // The groups are the left edge, the top, the right edge and the word itself. The raw string
    // needs its own delimiter because the pattern contains a bracket followed by a quote.
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    // A negative value means not found yet, so only the first match of each word below the heading
    // is kept, and the asserts after the loop notice a word that never came.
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

// The student's page is checked both ways: what must be printed is there, and what must be worked
// out is not. The key has to contain every cell.
TEST(Worksheet, StudentPagesHaveBlanksWithRoomToWriteAndTheKeyHasTheAnswers) {
    Scratch scratch;
    const fs::path pdf = scratch / "worksheet.pdf";
    const Outcome o = make_document("worksheet", pdf, "0.3 0.4");
    ASSERT_EQ(o.status, 0) << o.err;
    const int pages = page_count(pdf);
    ASSERT_EQ(pages, 4) << "a page for each student's input, then a page of answers for each";

    const std::vector<float> inputs = {0.3f, 0.4f};
    for (int i = 0; i < 2; ++i) {
        const engine::ConversionTrace trace = trace_of(inputs[static_cast<std::size_t>(i)]);
        const explain::Table sar = explain::sar_table(trace), stream = explain::delta_sigma_table(trace);
        const std::string student = pdf_text(pdf, i + 1, i + 1);
        // With two inputs the students' pages are 1 and 2 and the key's 3 and 4, so input i is on
        // pages i + 1 and i + 3.
        const std::string student_squeezed = squeezed(student);
        EXPECT_EQ(student_squeezed.rfind(squeezed("ワークシート"), 0), 0u);
        EXPECT_NE(student_squeezed.find("名前"), std::string::npos);
        // Headers and the step and cycle numbers stand; every other cell is blank.
        std::vector<std::string> numbered;
        for (const explain::Table* table : {&sar, &stream}) {
            for (const QString& header : table->headers) numbered.push_back(header.toStdString());
            for (const QStringList& row : table->rows) numbered.push_back(row[0].toStdString());
        }
        EXPECT_EQ(first_missing_in_order(student_squeezed, numbered), "");
        // The heading gives the input's exact value; the tables below it must give nothing.
        std::istringstream words(student.substr(student.find(sar.headers[0].toStdString())));
        // Split at white space from the unsqueezed text, so each printed number remains a word of
        // its own.
        std::vector<std::string> tokens;
        for (std::string word; words >> word;) tokens.push_back(word);
        for (const explain::Table* table : {&sar, &stream}) {
            for (const QStringList& row : table->rows) {
                // Starts at 1 because column 0 numbers the row and is meant to be printed.
                for (qsizetype c = 1; c < row.size(); ++c) {
                    const std::string answer = row[c].toStdString();
                    if (answer.size() < 4) continue;  // a lone digit or bit also numbers a row
                    // Whole words are compared, so an answer that is only part of a longer number
                    // does not count as printed.
                    EXPECT_TRUE(std::find(tokens.begin(), tokens.end(), answer) == tokens.end())
                        << "answer " << answer << " on the student's page";
                }
            }
        }

        const std::string key = squeezed(pdf_text(pdf, i + 3, i + 3));
        EXPECT_EQ(key.rfind(squeezed("解答"), 0), 0u);
        EXPECT_EQ(first_missing_in_order(key, cells_of(sar)), "");
        EXPECT_EQ(first_missing_in_order(key, cells_of(stream)), "");
        EXPECT_EQ(first_missing_in_order(key, cells_of(explain::comparison_table(trace))), "");
    }

    // Room to write: the numbered rows of the student's tables stand at least 6 mm apart.
    const Outcome boxes = run_shell("pdftotext -bbox -f 1 -l 1 " + quoted(pdf) + " -");
    ASSERT_EQ(boxes.status, 0);
    // Only words made entirely of digits match, so decimals are passed over and the row numbers
    // remain.
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>(\\d+)</word>");
    std::vector<double> rows;
    for (auto it = std::sregex_iterator(boxes.out.begin(), boxes.out.end(), word);
         it != std::sregex_iterator(); ++it) {
        // Left edges below 40 points, about 14 mm, lie just inside the page's 10 mm margin, where
        // the first column stands.
        if (std::stod((*it)[1]) < 40) rows.push_back(std::stod((*it)[2]));  // the first column
    }
    // The exact count makes the index of the gap below certain: rows 0 to 7 are the steps, and row
    // 8 is the first cycle.
    ASSERT_EQ(rows.size(), 38u) << "8 steps and 30 cycles";
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (r == 8) continue;  // the gap between the two tables
        // 6 mm is 17.0 points, and half a point is allowed for rounding, so neighbouring rows must
        // be at least 16.5 points apart.
        EXPECT_GE(rows[r] - rows[r - 1], 6.0 * 72 / 25.4 - 0.5) << "row " << r;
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
    // The targets fail in different ways: /dev/full refuses the data with "no space left", the
    // missing folder refuses the file itself, and the size limit stops a write that has already
    // begun.
    const std::vector<Case> cases = {
        {"handout", "/dev/full", ""},
        {"worksheet", "/dev/full", ""},
        {"handout", scratch / "missing" / "sheet.pdf", ""},
        // Too large for the process's file size limit: the temporary file fails, not the old file.
        {"handout", old_file, "ulimit -f 4; "},
        {"worksheet", old_file, "ulimit -f 4; "},
    };
    for (const Case& c : cases) {
        // Written anew for each case, so a case that damaged the file cannot affect the next one.
        std::ofstream(old_file, std::ios::binary) << old_contents;
        const Outcome o = make_document(c.kind, c.file, "0.3", c.prefix);
        // Going over the file size limit raises a signal that ends a process by default, so status
        // 1 also shows that the program outlived it and reported the failure.
        EXPECT_EQ(o.status, 1) << c.kind << " " << c.file;
        // The last line: the toolkit may have spoken of its own set-up before it.
        EXPECT_EQ(last_line(o.err).rfind("kelvasto: could not write " + c.file.string() + ": ", 0), 0u)
            << o.err;
        EXPECT_EQ(slurp(old_file), old_contents);
        // The program must not create the missing folder in order to succeed.
        EXPECT_FALSE(fs::exists(scratch / "missing"));
        // Comparing the whole folder with the one expected file finds leftovers whatever they are
        // called.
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
    // In the second and third cases a good input comes first, so one refused text must stop the
    // whole document. 1e39 is a well-formed number but too large for a single.
    const std::vector<Case> cases = {
        {"abc", "abc"}, {"0.3 0.3abc", "0.3abc"}, {"0.3 ''", "''"}, {"1e39", "1e39"}, {"0.3 --bits 17", ""},
    };
    for (const std::string kind : {"handout", "worksheet"}) {
        for (const Case& c : cases) {
            // An existing file shows that nothing is overwritten, and a new name that nothing is
            // created.
            for (const fs::path& file : {old_file, new_file}) {
                const Outcome o = make_document(kind, file, c.arguments);
                EXPECT_EQ(o.status, 2) << kind << " " << c.arguments;
                // A refused text is one line; a setting out of range is a usage error, with its hint.
                EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), c.refused.empty() ? 2 : 1) << o.err;
                if (!c.refused.empty()) {
                    // The refused text is given alone to --report, so the expected line comes from
                    // the program itself and its wording is not repeated here.
                    const Outcome report = run_shell("'" KELVASTO_EXECUTABLE "' --report " + c.refused);
                    EXPECT_EQ(o.err, report.err) << "the same line as the text report";
                }
                // Both files are checked after each run, whichever of them was named, so the first
                // run that writes anything is the one that fails.
                EXPECT_EQ(slurp(old_file), old_contents);
                EXPECT_FALSE(fs::exists(new_file));
            }
        }
    }
}

}  // namespace
