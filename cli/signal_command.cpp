// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_command.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/signal_rows.h"
#include "engine/signal_trace.h"
#include "forms/number_text.h"
#include "said.h"

namespace cli {

namespace {

using forms::float_text;
using request::Format;

// Clocks a signal through the modulator and prints either its cycles or the spectrum of its bits.
// Both commands trace the signal first, then build the column names, let RowWriter put out the
// header and rows, and end with say_overload. Columns are matched by position alone: names,
// titles, widths and the fields of each row are separate lists that must be extended in the same
// order. RowWriter does not check their lengths, so a column added to one list has to be added to
// the others that the format reads.
std::string padded_left(std::string_view text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + std::string(text);
}

// A row's fields, written aligned for people, as CSV or as one JSON object.
class RowWriter {
public:
    RowWriter(Format format, std::vector<std::string> names, std::vector<std::size_t> widths)
        : format_(format), names_(std::move(names)), widths_(std::move(widths)) {}

    // Text takes its headings from text_titles and CSV from names_, but the loop counts names_ in
    // both. In text format there must therefore be a title and a width for each name.
    void header(CheckedOutput& out, const std::vector<std::string>& text_titles) const {
        if (format_ == Format::json) return;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (format_ == Format::csv) {
                out << (i > 0 ? "," : "") << names_[i];
            } else {
                out << (i > 0 ? "  " : "") << padded_left(text_titles[i], widths_[i]);
            }
        }
        out << '\n';
    }

    // Fields already in their number form; JSON quotes none of them.
    void row(CheckedOutput& out, const std::vector<std::string>& fields) const {
        // The fields decide the count here, so names_ must be at least as long for JSON and
        // widths_ for text.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            switch (format_) {
                case Format::text: out << (i > 0 ? "  " : "") << padded_left(fields[i], widths_[i]); break;
                case Format::csv: out << (i > 0 ? "," : "") << fields[i]; break;
                // The first field opens the object and later ones bring their own comma:
                // {"cycle":0,"input":0.5 and so on, closed after the loop.
                case Format::json: out << (i > 0 ? ",\"" : "{\"") << names_[i] << "\":" << fields[i]; break;
            }
        }
        out << (format_ == Format::json ? "}\n" : "\n");
    }

private:
    Format format_;
    std::vector<std::string> names_;
    std::vector<std::size_t> widths_;
};

// The overload's field on each row of CSV and JSON: its first cycle, so that every row
// stands alone.
void add_overload_field(const std::optional<engine::Overload>& overload, Format format,
                        std::vector<std::string>& fields) {
    // Callers add the "overload" name under the same condition and as the last column, so this has
    // to be the last field pushed.
    if (overload && format != Format::text) fields.push_back(std::to_string(overload->first_cycle));
}

// The overload as the text's last line, and on err in one line; nothing for a stream
// that stays within its bound.
void say_overload(const engine::SignalTrace& trace, Format format, CheckedOutput& out, CheckedOutput& err) {
    if (!trace.overload) return;
    const engine::Overload& o = *trace.overload;
    // Orders count from 1 and the bounds from 0: order 2 reads kIntegratorBound[1].
    const std::string bound =
        float_text(engine::kIntegratorBound[static_cast<std::size_t>(trace.settings.order - 1)]);
    if (format == Format::text) {
        out << "overload: from cycle " << std::to_string(o.first_cycle) << " (an integrator beyond " << bound
            << " either way); largest integrator " << float_text(o.largest) << " at cycle "
            << std::to_string(o.largest_cycle) << '\n';
    }
    // Written in every format, since err is apart from the rows and cannot disturb CSV or JSON.
    err << "kelvasto: "
        << said(KELVASTO_TRANSLATABLE(
                    "cli::notes",
                    "%1 次の変調器はサイクル %2 から過負荷です (積分器の大きさが %3 を超えます)"),
                {std::to_string(trace.settings.order), std::to_string(o.first_cycle), bound})
        << '\n';
}

}  // namespace

int run_signal_table(const engine::SignalSettings& signal, Format format, CheckedOutput& out,
                     CheckedOutput& err) {
    const engine::SignalTrace trace = engine::trace_signal(signal);
    const bool second = signal.order == 2;
    std::vector<std::string> names{"cycle", "input", "integrator_1"};
    std::vector<std::string> titles{"cycle", "input", "integrator 1"};
    if (second) {
        names.emplace_back("integrator_2");
        titles.emplace_back("integrator 2");
    }
    names.insert(names.end(), {"bit", "moving_average", "sinc2"});
    titles.insert(titles.end(), {"bit", "moving average", "sinc²"});
    // Has no title or width to go with it: only the text format reads those, and there the column
    // is left out.
    if (trace.overload && format != Format::text) names.emplace_back("overload");
    // Wide enough for the heading "cycle" and for the cycle count: 30 cycles keep 5 columns,
    // 100000 take 6.
    std::vector<std::size_t> widths{std::max<std::size_t>(5, std::to_string(signal.cycles).size())};
    for (std::size_t i = 1; i < titles.size(); ++i) widths.push_back(names[i] == "bit" ? 3 : 15);
    widths.back() = 15;
    const RowWriter writer(format, names, widths);
    writer.header(out, titles);
    for (std::size_t n = 0; n < trace.bits.size(); ++n) {
        std::vector<std::string> fields = engine::signal_row(trace, n);
        add_overload_field(trace.overload, format, fields);
        writer.row(out, fields);
    }
    say_overload(trace, format, out, err);
    return 0;
}

int run_spectrum_command(const engine::SignalSettings& signal, int osr, Format format,
                         const SpectrumSource& source, CheckedOutput& out, CheckedOutput& err) {
    const engine::SignalTrace trace = engine::trace_signal(signal);
    std::string reason;
    // The status returned if the source gives null without setting one of its own.
    int status = 1;
    const spectrum::SpectrumEntry entry = source(reason, status);
    if (entry == nullptr) {
        err << "kelvasto: " << reason << '\n';
        return status;
    }
    const std::vector<double> bits(trace.bits.begin(), trace.bits.end());
    const std::vector<double> input(trace.samples.begin(), trace.samples.end());
    const spectrum::SpectrumQuery query{bits, input, osr};
    spectrum::SpectrumResult result;
    // Checked before the header is written, so a refused cycle count leaves nothing on out.
    if (!entry(&query, &result)) {
        err << "kelvasto: "
            << said(KELVASTO_TRANSLATABLE("cli::refusals",
                                          "--spectrum のサイクル数は偶数でなければなりません"))
            << '\n';
        return 2;
    }
    const std::size_t edge = spectrum::band_edge_bin(bits.size(), osr);
    std::vector<std::string> names{"bin", "frequency", "level_dbfs"};
    std::vector<std::string> titles{"bin", "frequency", "level (dBFS)"};
    // The command line takes only a ratio whose band holds the input's lowest frequency. A
    // silent input, or a band of no power, has no ratio: JSON writes null, CSV and text that there is no
    // tone.
    std::array<char, 32> fixed{};
    std::string sqnr = said(KELVASTO_TRANSLATABLE("cli::spectrum", "トーンなし"));
    std::string sqnr_json = "null", sqnr_text = sqnr;
    // CSV and JSON get the number in number_text's form, while text gets two decimals and a unit:
    // 50.126 becomes "50.13 dB". If either condition fails, the defaults above stand.
    if (const std::optional<double> measured = result.sqnr_db; measured && !trace.silent()) {
        sqnr = sqnr_json = forms::number_text(*measured);
        std::snprintf(fixed.data(), fixed.size(), "%.2f", *measured);
        sqnr_text = std::string(fixed.data()) + " dB";
    }
    // Comes before "overload", the order in which the loop below pushes the two fields.
    if (osr > 0 && format == Format::csv)
        names.emplace_back("sqnr_db");  // repeated, so that every row stands alone
    if (trace.overload && format != Format::text) names.emplace_back("overload");
    // The bin column fits half the number of bits: 4096 bits give 2048, so 4 columns; the heading
    // "bin" sets the minimum of 3.
    const RowWriter writer(format, names,
                           {std::max<std::size_t>(3, std::to_string(bits.size() / 2).size()), 22, 12});
    writer.header(out, titles);
    for (std::size_t k = 0; k < result.spectrum.bins(); ++k) {
        const double decibels = result.spectrum.level_dbfs(k);
        // A fraction of the clock: bin 64 of 1024 bits is 0.0625.
        const double frequency = static_cast<double>(k) / static_cast<double>(bits.size());
        std::string level = forms::number_text(decibels);
        if (format == Format::text) {
            std::snprintf(fixed.data(), fixed.size(), "%.2f", decibels);
            level = fixed.data();
        }
        std::vector<std::string> fields{std::to_string(k), forms::number_text(frequency), level};
        if (osr > 0 && format == Format::csv) fields.push_back(sqnr);
        add_overload_field(trace.overload, format, fields);
        writer.row(out, fields);
    }
    if (osr > 0 && format == Format::text) {
        out << "in-band SQNR at OSR " << std::to_string(osr) << " (bins 1 to " << std::to_string(edge)
            << ", up to " << forms::number_text(static_cast<double>(edge) / static_cast<double>(bits.size()))
            << " of the clock): " << sqnr_text << '\n';
    }
    // JSON ends with one more object whose keys differ from the rows', so a reader must tell them
    // apart. Its band_edge is a fraction of the clock, not a bin number, and sqnr_db is a bare
    // number or null.
    if (osr > 0 && format == Format::json) {
        out << "{\"osr\":" << std::to_string(osr) << ",\"band_edge\":"
            << forms::number_text(static_cast<double>(edge) / static_cast<double>(bits.size()))
            << ",\"sqnr_db\":" << sqnr_json;
        if (trace.overload) out << ",\"overload\":" << std::to_string(trace.overload->first_cycle);
        out << "}\n";
    }
    // Stays after the SQNR line, so that the overload is the last line of the text.
    say_overload(trace, format, out, err);
    return 0;
}

}  // namespace cli
