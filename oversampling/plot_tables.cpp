// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_tables.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/signal_rows.h"
#include "forms/number_text.h"
#include "spectrum/noise_shaping.h"

namespace oversampling {

namespace {

// Writes the analysis behind each plot as separated text, one table a function. Each builds a
// header and then rows of fields, and write_row joins them with the separator and ends the line.
// Fields are written as they are, without quoting, and nothing compares a row with its header, so
// a value that does not exist must still be pushed as an empty field to keep later columns in
// place.
void write_row(std::string& out, const std::vector<std::string>& fields, char separator) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += separator;
        out += fields[i];
    }
    out += '\n';
}

// A value, or nothing where it has none (a line at amplitude 0, the converter before its
// first code), as the plot leaves it out.
std::string value_text(double value) { return std::isfinite(value) ? forms::number_text(value) : ""; }

}  // namespace

// One row a cycle over the whole record, not a plot's window. The loop runs over bits and indexes
// sinc2 and sar_held with the same n, so both must already be filled to that length.
std::string time_table(const SignalAnalysis& analysis, char separator) {
    const engine::SignalTrace& trace = analysis.trace;
    std::string out;
    const bool second = trace.settings.order == 2;
    // The names from cycle to sinc2 must follow the order and number of the fields
    // engine::signal_row returns, integrator_2 included at order 2.
    std::vector<std::string> names{"cycle", "input", "integrator_1"};
    if (second) names.emplace_back("integrator_2");
    names.insert(names.end(), {"bit", "moving_average", "sinc2"});
    if (trace.overload) names.emplace_back("overload");
    names.insert(names.end(), {"decimated", "sar"});
    write_row(out, names, separator);
    for (std::size_t n = 0; n < trace.bits.size(); ++n) {
        std::vector<std::string> fields = engine::signal_row(trace, n);
        // The overload column exists only when the trace has one, the same test as in the header,
        // and repeats its first cycle on every row.
        if (trace.overload) fields.push_back(std::to_string(trace.overload->first_cycle));
        fields.push_back(decimated_at(n, analysis.choice.osr) ? forms::number_text(trace.sinc2[n]) : "");
        fields.push_back(value_text(analysis.sar_held[n]));
        write_row(out, fields, separator);
    }
    return out;
}

std::string spectrum_table(const SignalAnalysis& analysis, char separator) {
    std::string out;
    write_row(out, {"bin", "frequency", "level_dbfs", "noise_transfer_db"}, separator);
    const spectrum::Spectrum& s = analysis.spectrum;
    if (s.bins() == 0) return out;
    // The bins run from 0 to N/2, so N is twice the last bin: 129 bins give 256, and bin 128 lies
    // at frequency 0.5.
    const double length = 2.0 * static_cast<double>(s.bins() - 1);
    for (std::size_t k = 0; k < s.bins(); ++k) {
        const double frequency = static_cast<double>(k) / length;
        // Bin 0 has no logarithm: the ideal curve starts at bin 1.
        const std::string ideal =
            k == 0 ? ""
                   : forms::number_text(spectrum::ideal_noise_dbfs(analysis.choice.signal.order, frequency,
                                                                   static_cast<std::size_t>(length)));
        write_row(
            out,
            {std::to_string(k), forms::number_text(frequency), forms::number_text(s.level_dbfs(k)), ideal},
            separator);
    }
    return out;
}

std::string sqnr_table(const SignalAnalysis& analysis, char separator) {
    std::string out;
    write_row(out,
              {"osr", "measured_order_1", "measured_order_2", "textbook_order_1", "textbook_order_2",
               "successive_approximation"},
              separator);
    const double amplitude = analysis.choice.signal.amplitude;
    // Rows step by doubling, as the textbook lines of the plot do, so a measured point at a ratio
    // between these steps gets no row.
    for (int osr = kLeastOsr; osr <= kMostOsr; osr *= 2) {
        std::vector<std::string> fields{std::to_string(osr)};
        for (const auto& points : analysis.measured) {
            // Stays empty when this order has no measurement at the ratio, which leaves the cell
            // blank.
            std::string value;
            for (const OsrPoint& p : points) {
                if (p.osr == osr) value = forms::number_text(p.sqnr_db);
            }
            fields.push_back(value);
        }
        for (int order : {1, 2})
            fields.push_back(value_text(spectrum::textbook_sqnr_db(order, osr, amplitude)));
        // Takes no oversampling ratio, so the column holds the same value on every row.
        fields.push_back(
            value_text(spectrum::successive_approximation_sqnr_db(analysis.choice.sar_bits, amplitude)));
        write_row(out, fields, separator);
    }
    return out;
}

std::string amplitude_table(const SignalAnalysis& analysis, char separator) {
    std::string out;
    write_row(out,
              {"amplitude_dbfs", "amplitude", "sqnr_order_1", "sqnr_order_2", "overload_order_1",
               "overload_order_2", "largest_followed_order_1", "largest_followed_order_2"},
              separator);
    const AmplitudeSweep& sweep = analysis.amplitudes;
    std::array<std::string, 2> followed;
    for (std::size_t i : {0U, 1U}) {
        // The sweep keeps this edge in dBFS but the column gives an amplitude: a level of -20
        // becomes 0.05. It stays blank where the order has no such level.
        if (sweep.largest_followed_dbfs[i])
            followed[i] = forms::number_text(amplitude_at(*sweep.largest_followed_dbfs[i]));
    }
    // The first order's points set the row count, level and amplitude, and the second order's are
    // read at the same n, so both lists must hold the same levels in the same order. With no
    // points only the header is written.
    for (std::size_t n = 0; n < sweep.points[0].size(); ++n) {
        std::vector<std::string> fields{std::to_string(sweep.points[0][n].dbfs),
                                        forms::number_text(sweep.points[0][n].amplitude)};
        for (const auto& points : sweep.points)
            fields.push_back(points[n].sqnr_db ? forms::number_text(*points[n].sqnr_db) : "");
        for (const auto& points : sweep.points)
            fields.push_back(points[n].overload ? std::to_string(*points[n].overload) : "");
        // One result for the whole sweep, repeated on each row so that every row has the same
        // columns.
        fields.insert(fields.end(), followed.begin(), followed.end());
        write_row(out, fields, separator);
    }
    return out;
}

}  // namespace oversampling
