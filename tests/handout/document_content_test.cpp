// SPDX-License-Identifier: GPL-3.0-or-later
// The documents' content as plain data: which parts each input's pages hold and
// in what order, what a student's copy leaves blank and the key fills in, and the
// headings' lines.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "explain/message.h"
#include "handout/converted_input.h"
#include "handout/document_parts.h"
#include "handout/handout_content.h"
#include "handout/worksheet_content.h"

namespace {

using handout::Part;

// The parts' kinds by their index in handout::Part.
std::vector<std::size_t> kinds(const std::vector<Part>& parts) {
    // Each part is reduced to its variant index, so a page's whole sequence can be compared with
    // one EXPECT_EQ, whatever the parts contain.
    std::vector<std::size_t> found;
    found.reserve(parts.size());
    for (const Part& part : parts) found.push_back(part.index());
    return found;
}

// Wraps a default-made Kind in a Part and asks for its index, so the expected orders below stay
// right if the variant's alternatives are rearranged. Kind must be default constructible.
template <class Kind>
std::size_t kind() {
    return Part(Kind{}).index();
}

// A message may have a null source, and a std::string must not be made from a null pointer, so
// null reads as empty text.
std::string source_of(const explain::Message& message) {
    return message.source != nullptr ? message.source : "";
}

// Messages are compared by the text they produce, in order, so a mismatch prints readable strings.
std::vector<std::string> plain_texts(const std::vector<explain::Message>& messages) {
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const explain::Message& message : messages) texts.push_back(explain::plain_text(message));
    return texts;
}

// With empty settings the conversion runs at 8 bits and 30 cycles, which the row counts below
// confirm. Those are also the settings at which window_shown is set.
TEST(HandoutContent, EachInputHasItsPagesInOrderWithTheWindowOnlyAtItsOwnSettings) {
    const std::vector<handout::ConvertedInput> inputs = handout::convert_inputs({"0.3", "0.7"}, {});
    const handout::Document document = handout::handout_content(inputs);
    EXPECT_EQ(explain::plain_text(document.title), "Kelvasto 配布資料");
    ASSERT_EQ(document.pages.size(), 2U);
    // The part indexes used below follow this order: 1 is the estimates, 3 and 4 the two
    // conversion tables, 7 and 8 the diagrams, 9 the exact values. A change here means changing
    // those numbers as well.
    const std::vector<std::size_t> order{kind<handout::Heading>(),        kind<handout::WindowAndEstimates>(),
                                         kind<handout::Paragraph>(),      kind<handout::TableSection>(),
                                         kind<handout::TableSection>(),   kind<handout::Plots>(),
                                         kind<handout::ResolutionPlot>(), kind<handout::DiagramPage>(),
                                         kind<handout::DiagramPage>(),    kind<handout::TableSection>()};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(inputs[i].text);
        const handout::InputPages& pages = document.pages[i];
        EXPECT_EQ(pages.input, i);
        EXPECT_EQ(explain::plain_text(pages.footer), "入力 " + inputs[i].text);
        EXPECT_TRUE(pages.header_fields.empty()) << "the teacher's pages have no boxes to write in";
        // Asserted rather than expected: with another order the std::get calls below would throw,
        // and with fewer parts the indexing would run past the end.
        ASSERT_EQ(kinds(pages.parts), order);
        const auto& estimates = std::get<handout::WindowAndEstimates>(pages.parts[1]);
        EXPECT_TRUE(estimates.window_shown);
        EXPECT_EQ(estimates.estimates.rows.size(), 2U);
        const auto& sar = std::get<handout::TableSection>(pages.parts[3]);
        EXPECT_EQ(explain::plain_text(sar.caption), "逐次比較型");
        // One row for each of the 8 bits; the next table likewise has one for each of the 30
        // cycles.
        EXPECT_EQ(sar.table.rows.size(), 8U);
        EXPECT_TRUE(sar.blank_columns.empty());
        EXPECT_EQ(std::get<handout::TableSection>(pages.parts[4]).table.rows.size(), 30U);
        // The loops at the last step and the last cycle; every exact digit closes the input's pages.
        EXPECT_EQ(std::get<explain::SarDiagram>(std::get<handout::DiagramPage>(pages.parts[7]).diagram).step,
                  8);
        EXPECT_EQ(std::get<explain::DeltaSigmaDiagram>(std::get<handout::DiagramPage>(pages.parts[8]).diagram)
                      .cycle,
                  30);
        const auto& exact = std::get<handout::TableSection>(pages.parts[9]);
        EXPECT_EQ(explain::plain_text(exact.caption), "正確な値");
        // Two rows, then one for each of the 8 steps and 30 cycles, 40 in all.
        EXPECT_EQ(exact.table.rows.size(), 2U + 8U + 30U);
    }
    // Other settings than the window's: the estimates without its picture or the note on it.
    const handout::Document wider = handout::handout_content(handout::convert_inputs({"0.3"}, {12, 300}));
    // Here the paragraph after the estimates is gone, so every later part moves up by one: the
    // first table is part 2 instead of 3, and the second diagram part 7 instead of 8.
    const auto& estimates = std::get<handout::WindowAndEstimates>(wider.pages[0].parts[1]);
    EXPECT_FALSE(estimates.window_shown);
    EXPECT_EQ(std::get<handout::TableSection>(wider.pages[0].parts[2]).table.rows.size(), 12U);
    EXPECT_EQ(
        std::get<explain::DeltaSigmaDiagram>(std::get<handout::DiagramPage>(wider.pages[0].parts[7]).diagram)
            .cycle,
        300);
}

// The student's pages and the key's are the same parts in the same order, the key's
// filled in and closed by the exact digits; every page of either has the boxes for
// 学年, 組, 番号, 氏名 and 日付.
TEST(WorksheetContent, StudentsPagesLeaveTheAnswersBlankAndTheKeyFollowsFilledIn) {
    // Two inputs give four units: the students' at 0 and 1, then the key's at 2 and 3 in the same
    // input order. That is why the loop pairs page i with page i + 2.
    const std::vector<handout::ConvertedInput> inputs = handout::convert_inputs({"0.3", "0.6"}, {4, 12});
    const handout::Document document = handout::worksheet_content(inputs);
    EXPECT_EQ(explain::plain_text(document.title), "Kelvasto ワークシート");
    ASSERT_EQ(document.pages.size(), 4U);
    const std::vector<std::size_t> student{kind<handout::Heading>(),      kind<handout::Rules>(),
                                           kind<handout::Paragraph>(),    kind<handout::TableSection>(),
                                           kind<handout::TableSection>(), kind<handout::Answers>()};
    // The key's sequence is derived from the student's, so the two can differ only by the table
    // added at the end.
    std::vector<std::size_t> key = student;
    key.push_back(kind<handout::TableSection>());
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(inputs[i].text);
        const handout::InputPages& pages = document.pages[i];
        const handout::InputPages& answers = document.pages[i + 2];
        EXPECT_EQ(pages.input, i);
        EXPECT_EQ(answers.input, i);
        EXPECT_EQ(explain::plain_text(pages.footer), "入力 " + inputs[i].text);
        EXPECT_EQ(explain::plain_text(answers.footer), "解答　入力 " + inputs[i].text);
        for (const handout::InputPages* unit : {&pages, &answers})
            EXPECT_EQ(plain_texts(unit->header_fields),
                      (std::vector<std::string>{"学年", "組", "番号", "氏名", "日付"}));
        ASSERT_EQ(kinds(pages.parts), student);
        // Both sequences are asserted before any part is fetched, since the gets below depend on
        // these kinds at these indexes.
        ASSERT_EQ(kinds(answers.parts), key);
        for (std::size_t t : {3U, 4U}) {
            const auto& table = std::get<handout::TableSection>(pages.parts[t]);
            const auto& filled = std::get<handout::TableSection>(answers.parts[t]);
            // Column 0 numbers the rows and stays printed; every column after it is an answer. A
            // table of four headers must therefore blank columns 1, 2 and 3.
            std::vector<int> every_answer;
            for (int c = 1; c < static_cast<int>(table.table.headers.size()); ++c) every_answer.push_back(c);
            EXPECT_EQ(table.blank_columns, every_answer) << t;
            EXPECT_TRUE(filled.blank_columns.empty()) << t;
            EXPECT_TRUE(table.rows_to_write_in && filled.rows_to_write_in) << t;
            ASSERT_EQ(filled.table.rows.size(), table.table.rows.size());
            // The student's table holds the same cell texts as the key's. Only blank_columns marks
            // them as hidden, so code that draws these tables must heed that list or the answers
            // show.
            for (std::size_t r = 0; r < table.table.rows.size(); ++r)
                EXPECT_EQ(plain_texts(filled.table.rows[r]), plain_texts(table.table.rows[r]))
                    << t << " row " << r;
        }
        // The answers part is different: the student's copy carries no values at all, and the
        // key's carries those worked out from the same trace.
        EXPECT_TRUE(std::get<handout::Answers>(pages.parts[5]).values.empty());
        EXPECT_EQ(plain_texts(std::get<handout::Answers>(answers.parts[5]).values),
                  plain_texts(handout::worksheet_answer_values(inputs[i].trace)));
        EXPECT_EQ(explain::plain_text(std::get<handout::TableSection>(answers.parts[6]).caption), "正確な値");
        // Each rule a line of its own, marked.
        const auto& rules = std::get<handout::Rules>(pages.parts[1]);
        // The expected rules are built from the same input, so the page must hold all of them, in
        // order, each with the mark in front.
        const std::vector<explain::Message> expected = handout::worksheet_rules(inputs[i]);
        ASSERT_EQ(rules.rules.size(), expected.size());
        for (std::size_t r = 0; r < rules.rules.size(); ++r)
            EXPECT_EQ(explain::plain_text(rules.rules[r]), "・" + explain::plain_text(expected[r]));
    }
}

TEST(DocumentHeading, NamesTheInputTheSettingsAndTheStartAndCutsALongText) {
    const explain::Message name = explain::translatable("handout::handout", "配布資料");
    const handout::ConvertedInput input = handout::convert_inputs({"0.3"}, {})[0];
    const handout::Heading heading = handout::input_heading(name, input);
    EXPECT_EQ(explain::plain_text(heading.title), "配布資料　入力電圧 0.3");
    EXPECT_EQ(explain::plain_text(heading.settings), "逐次比較型 8 ビット・ΔΣ型 30 サイクル");
    EXPECT_EQ(explain::plain_text(heading.start),
              "ΔΣ型はリセットから始めます (積分器の値 0、サイクル 1 の帰還 0)。");
    // The same input started from the window's last bit instead of a reset: only the sentence
    // about the start is checked for the change.
    const handout::ConvertedInput window =
        handout::convert_inputs({"0.3"}, {}, engine::StreamStart::last_bit)[0];
    EXPECT_NE(explain::plain_text(handout::input_heading(name, window).start).find("最下位ビット"),
              std::string::npos);
    // The source keeps numbered places for the name and the input, so a translation can put them
    // in another order.
    EXPECT_EQ(source_of(heading.title), "%1　入力電圧 %2");

    // Cut after 40 places as the input box counts them, a character beyond U+FFFF
    // taking two, never inside one.
    const std::string forty(40, '0');
    // Four bytes in UTF-8 but two places as the box counts, so counting bytes or code points would
    // fail the cases below.
    const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600
    // Exactly 40 places stay whole and the 41st brings the ellipsis. After 39 digits the two-place
    // character would end at 41, so it is dropped entirely; after 38 it ends at 40 and stays.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {forty, forty},
        {forty + "1", forty + "…"},
        {std::string(39, '0') + smile, std::string(39, '0') + "…"},
        {std::string(38, '0') + smile, std::string(38, '0') + smile},
    };
    for (const auto& c : cases) {
        // Only the typed text is replaced; the conversion stays that of 0.3, as the title is made
        // from the text alone.
        handout::ConvertedInput typed = input;
        typed.text = c.text;
        EXPECT_EQ(explain::plain_text(handout::input_heading(name, typed).title),
                  "配布資料　入力電圧 " + c.shown)
            << c.text;
    }
    // Full-width digits, one place each.
    std::string full_width;
    for (int i = 0; i < 41; ++i) full_width += "０";
    handout::ConvertedInput typed = input;
    typed.text = full_width;
    // The 41 digits take 123 bytes, and the cut falls after 40 places, which is 40 times 3 = 120
    // bytes. A cut by bytes would stop far too early.
    EXPECT_EQ(explain::plain_text(handout::input_heading(name, typed).title),
              "配布資料　入力電圧 " + full_width.substr(0, std::size_t{40} * 3) + "…");
}

}  // namespace
