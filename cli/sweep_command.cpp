// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep_command.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "conversion_record.h"
#include "decimal_sweep.h"
#include "engine/conversion_trace.h"
#include "forms/number_text.h"
#include "forms/text_surface.h"
#include "said.h"

namespace cli {

namespace {

// Rows between two updates of the progress line.
constexpr std::uint64_t kProgressEvery = 1 << 16;

std::string padded_left(std::string_view text, std::size_t width) {
    // Counts bytes, which equal columns for the ASCII titles and decimal numbers passed here. The
    // test keeps the unsigned subtraction from wrapping.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + std::string(text);
}

// Padded by terminal columns: the first row is FROM as given, full-width forms and all.
std::string padded_right(std::string_view text, std::size_t width) {
    // A full-width digit takes three bytes in UTF-8 but two columns on a terminal, so padding by
    // bytes would leave the row short: one such digit in a width of 5 needs three spaces.
    const auto columns = static_cast<std::size_t>(forms::display_columns(text));
    return std::string(text) + std::string(width > columns ? width - columns : 0, ' ');
}

// The aligned table for people: input, code in binary and decimal, ones, stream.
class SweepTable {
public:
    // Each column is as wide as its title or its widest value, whichever is longer. With 8 bits
    // the largest code is 255, three digits, so "decimal" sets 7; with 10 bits the binary code
    // needs 10 columns. The shift needs bits below the width of unsigned.
    SweepTable(const DecimalSweep& sweep, const engine::ConverterSettings& settings)
        : input_(std::max<std::size_t>(5, sweep.widest_text())),
          code_(std::max<std::size_t>(4, static_cast<std::size_t>(settings.bits))),
          decimal_(std::max<std::size_t>(7, std::to_string((1U << settings.bits) - 1).size())),
          ones_(std::max<std::size_t>(4, std::to_string(settings.cycles).size())) {}

    void write_header(CheckedOutput& out) const {
        out << padded_right("input", input_) << "  " << padded_right("code", code_) << "  "
            << padded_left("decimal", decimal_) << "  " << padded_left("ones", ones_) << "  bit stream\n";
    }

    void write_row(CheckedOutput& out, std::string_view text, const engine::ConversionTrace& trace) const {
        out << padded_right(text, input_) << "  " << engine::BinaryCode(trace.final_code, trace.settings.bits)
            << "  " << padded_left(std::to_string(trace.final_code), decimal_) << "  "
            << padded_left(std::to_string(trace.ones), ones_) << "  " << BitStreamText(trace) << '\n';
    }

private:
    std::size_t input_, code_, decimal_, ones_;
};

}  // namespace

int run_sweep_command(const std::string& from, const std::string& to, const std::string& step,
                      const SweepOptions& options, CheckedOutput& out, CheckedOutput& err) {
    // The optional lets the sweep be built inside the try block, where a refusal is caught, and
    // still be used after it. Nothing has been written to out by then.
    std::optional<DecimalSweep> sweep;
    try {
        sweep.emplace(from, to, step);
    } catch (const std::invalid_argument& error) {
        err << "kelvasto: " << error.what() << '\n';
        return 2;
    }
    const SweepTable table(*sweep, options.settings);
    if (options.format == Format::text) table.write_header(out);
    if (options.format == Format::csv) out << csv_header() << '\n';

    // A sweep of 65536 rows or fewer shows no progress line at all.
    const bool show_progress = options.show_progress && sweep->rows() > kProgressEvery;
    // One trace serves all rows and is filled anew for each, so a row must be written before the
    // next conversion.
    engine::ConversionTrace trace;
    // A failed output ends the loop, yet the function still returns 0; the caller has to learn of
    // the failure from out itself.
    for (std::uint64_t row = 0; row < sweep->rows() && !out.failed(); ++row) {
        const std::string text = sweep->row_text(row);
        // The sweep has read its first and last rows as typed, so every row reads.
        engine::trace_conversion_into(trace, forms::text_to_single(text).value, options.settings);
        switch (options.format) {
            case Format::text: table.write_row(out, text, trace); break;
            case Format::csv: write_csv_row(out, text, trace); break;
            case Format::json: write_json_line(out, text, trace); break;
        }
        // True at rows 0, 65536, 131072 and so on. The carriage return makes each update overwrite
        // the last, and with no newline the text needs the explicit flush to appear.
        if (show_progress && row % kProgressEvery == 0) {
            err << "\rkelvasto: "
                << said(KELVASTO_TRANSLATABLE("cli::sweep", "%2 行中 %1 行目"),
                        {std::to_string(row), std::to_string(sweep->rows())});
            err.flush();
        }
    }
    if (show_progress) {
        // Returns to the line's start and erases to its end, so no progress text is left before
        // whatever the terminal shows next.
        err << "\r\x1b[K";
        err.flush();
    }
    return 0;
}

}  // namespace cli
