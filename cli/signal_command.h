// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "checked_output.h"
#include "request/request.h"
#include "spectrum/spectrum_entry.h"

namespace cli {

// Finds the spectrum library's entry, or gives null and says in one line why not
// (missing library, or a build without it) with the exit status to end on.
using SpectrumSource = std::function<spectrum::SpectrumEntry(std::string& reason, int& status)>;

// kelvasto --signal-table SHAPE: one row per cycle of the modulator from reset,
// its input sample, integrators, bit and filtered outputs. Every input is clocked; a
// stream whose integrators pass their order's bound (engine::find_overload) is said so
// in the output's own form (text: a last line beginning "overload:"; CSV and JSON: a
// field "overload", its first cycle, on every row) and in one line on err. Returns 0.
int run_signal_table(const engine::SignalSettings& signal, request::Format format, CheckedOutput& out,
                     CheckedOutput& err);

// kelvasto --spectrum SHAPE: one row per bin of the bit stream's spectrum, and with
// an oversampling ratio (osr > 0, its band holding the input's lowest frequency) the
// in-band SQNR, spectrum::in_band_sqnr. An overload is said as above; the source's
// status if it finds no library.
int run_spectrum_command(const engine::SignalSettings& signal, int osr, request::Format format,
                         const SpectrumSource& source, CheckedOutput& out, CheckedOutput& err);

}  // namespace cli
