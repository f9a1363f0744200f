// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_rows.h"

#include "forms/number_text.h"

namespace engine {

// Turns one cycle of a trace into text fields, reading the filter outputs from their own vectors,
// which must already be filled.
std::vector<std::string> signal_row(const SignalTrace& trace, std::size_t n) {
    const ModulatorCycle cycle = trace.cycle(n);
    std::vector<std::string> fields{std::to_string(cycle.number), forms::float_text(cycle.input),
                                    forms::float_text(cycle.after[0])};
    // Order 1 gives six fields and order 2 seven, moving the bit one place on.
    if (trace.settings.order == 2) fields.push_back(forms::float_text(cycle.after[1]));
    fields.insert(fields.end(), {cycle.bit ? "1" : "0", forms::number_text(trace.moving_average[n]),
                                 forms::number_text(trace.sinc2[n])});
    return fields;
}

}  // namespace engine
