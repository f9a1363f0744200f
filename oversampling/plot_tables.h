// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "forms/number_text.h"
#include "signal_analysis.h"

namespace oversampling {

// Each plot's numbers as a table, one header line and one row a line (LF), as the
// Save and Copy of its plot write them: the command line's own columns and numbers
// first, so that a row reads as `kelvasto --signal-table` or `--spectrum --format csv`
// writes it, then the window's own.
// Time: cycle, input, integrator_1 (and _2), bit, moving_average, sinc2, overload (its
// first cycle, on every row of a stream that overloads, as --signal-table writes it),
// then decimated (the sinc² output at each cycle the decimation takes, every OSR clocks,
// empty between) and sar (the converter's held code/2^N, empty before its first
// conversion ends), for every cycle.
std::string time_table(const SignalAnalysis& analysis, char separator = ',');
// Spectrum: bin, frequency, level_dbfs, then noise_transfer_db (the ideal noise as drawn,
// unfitted, in dBFS).
std::string spectrum_table(const SignalAnalysis& analysis, char separator = ',');
// SQNR against OSR: osr, measured_order_1, measured_order_2, textbook_order_1,
// textbook_order_2, successive_approximation; a measurement missing, and a line's value
// at amplitude 0, where it has none, are left empty.
std::string sqnr_table(const SignalAnalysis& analysis, char separator = ',');

// SQNR against amplitude: amplitude_dbfs, amplitude (as --amplitude takes it),
// sqnr_order_1, sqnr_order_2 (as --spectrum --osr gives them, empty where it gives none),
// overload_order_1, overload_order_2 (the first cycle past the bound, empty for none),
// largest_followed_order_1, largest_followed_order_2 (the amplitude of the level marked,
// on every row).
std::string amplitude_table(const SignalAnalysis& analysis, char separator = ',');

// The shortest text that reads back as the same single-precision value.
using forms::float_text;

}  // namespace oversampling
