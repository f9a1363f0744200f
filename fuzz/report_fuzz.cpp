// SPDX-License-Identifier: GPL-3.0-or-later
// The whole report for any text the converter accepts: always eight trial codes, a
// final code of eight digits 0/1, exactly 30 bits and "........", each line where the
// layout puts it and in its colour, and the final code and the bit stream the exact
// model's.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/conversion_report.h"
#include "forms/number_text.h"
#include "forms/text_surface.h"
#include "support/exact.h"

namespace {

// Runs each fuzzer input through the report onto a text surface and checks what was recorded. A
// refused text must leave no runs and come back unchanged in the error. For an accepted one the
// checks go from line count and positions to colours and wording, then to the values. The order
// matters, because the later checks index into lines and strings whose sizes the earlier ones have
// established.
constexpr forms::Rgb kBlack{0, 0, 0};
constexpr forms::Rgb kLightRed{255, 0, 0};
constexpr float h = forms::TextSurface::kLineHeight;

// Aborts so that the fuzzer registers a failure; callers rely on it not returning.
[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "oracle failure: %s: %s\n", what, detail.c_str());
    std::abort();
}

// Also true for an empty string, so callers check the length as well.
bool bits_only(const std::string& s) { return s.find_first_not_of("01") == std::string::npos; }

// Most significant bit first: 5 gives "00000101".
std::string eight_digits(int code) {
    std::string digits;
    for (int bit = 7; bit >= 0; --bit) digits += ((code >> bit) & 1) != 0 ? '1' : '0';
    return digits;
}

// Joins a line's runs into one text while checking that they share the colour and that each starts
// where the one before it ended, from x = 0.
std::string text_of(const forms::TextSurface::Line& line, forms::Rgb colour) {
    std::string text;
    float x = 0.0f;
    for (const auto& run : line.runs) {
        if (run.colour != colour) fail("wrong colour", run.text);
        // x grows by whole multiples of 90 twips, which a float adds exactly at these sizes, so no
        // tolerance is needed.
        if (run.x != x) fail("a gap or overlap in a line", run.text);
        x += forms::TextSurface::kCellWidth * static_cast<float>(forms::display_columns(run.text));
        text += run.text;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    forms::TextSurface surface;
    try {
        engine::run_conversion_report(surface, input);
    } catch (const engine::InputError& error) {
        if (!surface.runs().empty()) fail("a refused text left something drawn", input);
        if (error.text() != input) fail("the error does not carry the text", input);
        return 0;
    }

    const auto lines = surface.lines();
    if (lines.size() != 7) fail("not seven lines", input);
    // With h = 195 the tops are 700 and 895 for the stream's heading and bits, 1450, 1645, 1840
    // and 2035 for the steps, and 2230 for the final code.
    const float tops[7] = {700, 700 + h, 1450, 1450 + h, 1450 + 2 * h, 1450 + 3 * h, 1450 + 4 * h};
    for (int i = 0; i < 7; ++i) {
        if (lines[static_cast<std::size_t>(i)].y != tops[i])
            fail("a line is not where the layout puts it", input);
    }

    if (text_of(lines[0], kLightRed) != " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = ") fail("heading", input);
    const std::string stream = text_of(lines[1], kLightRed);
    // 30 bits and eight dots make 38 bytes.
    if (stream.size() != 38 || !bits_only(stream.substr(0, 30)) || stream.substr(30) != "........") {
        fail("bit stream line", stream);
    }

    std::string previous_final;
    for (int line = 0; line < 4; ++line) {
        const std::string text = text_of(lines[2 + static_cast<std::size_t>(line)], kBlack);
        const std::string first = " Step" + std::to_string(2 * line + 1) + " = ";
        const std::string second = "   Step" + std::to_string(2 * line + 2) + " = ";
        // The first label takes bytes 0 to 8 and its code 9 to 16; the second label takes 17 to 27
        // and its code 28 to 35. Testing the size first keeps these offsets in range.
        if (text.size() != 36 || text.compare(0, 9, first) != 0 || text.compare(17, 11, second) != 0 ||
            !bits_only(text.substr(9, 8)) || !bits_only(text.substr(28, 8))) {
            fail("step line", text);
        }
        // Each trial code has a 1 at the cell its step tries.
        if (text[9 + 2 * line] != '1' || text[28 + 2 * line + 1] != '1') fail("trial bit not set", text);
    }
    const std::string final_line = text_of(lines[6], kLightRed);
    // Lengths are in bytes here, not cells, as the label holds multi-byte characters.
    if (final_line.size() != std::string(" A-D変換値 = ").size() + 8 ||
        final_line.rfind(" A-D変換値 = ", 0) != 0 || !bits_only(final_line.substr(final_line.size() - 8))) {
        fail("final code line", final_line);
    }

    // The model needs the number itself, so the text is read again; a text that gave a report must
    // read as a number here too.
    const forms::SingleFromText value = forms::text_to_single(input);
    if (!value.ok) fail("a report for a text that reads as no number", input);
    if (final_line.substr(final_line.size() - 8) !=
        eight_digits(static_cast<int>(kelvasto_test::exact_code(value.value))))
        fail("final code differs from the exact model", input);
    if (stream.substr(0, 30) != kelvasto_test::exact_stream(value.value))
        fail("bit stream differs from the exact model", input);
    return 0;
}
