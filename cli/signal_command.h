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
// its input sample, integrators, bit and filtered outputs. Returns the exit status:
// 0; 2 if the second order overloads, which the output and one line on err say.
int run_signal_table(const engine::SignalSettings& signal, request::Format format, CheckedOutput& out,
                     CheckedOutput& err);

// kelvasto --spectrum SHAPE: one row per bin of the bit stream's spectrum, and with
// an oversampling ratio (osr > 0, its band holding the input's lowest frequency) the
// in-band SQNR, spectrum::in_band_sqnr. The
// same overload as above; the source's status if it finds no library.
int run_spectrum_command(const engine::SignalSettings& signal, int osr, request::Format format,
                         const SpectrumSource& source, CheckedOutput& out, CheckedOutput& err);

}  // namespace cli
