// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/conversion_trace.h"
#include "message.h"

namespace explain {

// How much of one step or cycle a block diagram may show. A student who is asked
// for a bit must not read it off the picture: before the answer the diagram keeps
// back the decision and everything that follows from it.
enum class DiagramHiding {
    none,                    // the step is decided: every value
    decision,                // predict mode: the decision, the register after it, the integrator
                             // after the update (its sign is the bit) and the next feedback
    decision_and_threshold,  // the harder predict level: the DAC's threshold too
};

// The successive-approximation loop at one step: input → sample-and-hold →
// comparator ← DAC ← register (with its control logic) ← comparator's decision.
// A value the hiding keeps back is empty.
struct SarDiagram {
    int step = 0;                           // 1 to N
    int bits = 0;                           // N
    Message input;                          // the input as the converter reads it, exact
    Message held;                           // the sample-and-hold's output: the same value
    std::optional<Message> threshold;       // the DAC's output, exact
    std::optional<bool> decision;           // the comparator's output: input ≥ threshold
    Message trial_register;                 // the register with the trial bit set, N digits
    int trial_bit = 0;                      // the trial bit's place, N-1 (most significant) to 0
    std::optional<Message> register_after;  // the register once the decision is written
    std::vector<Message> sentences;         // one a block, for a screen reader, exact values
};

// The delta-sigma loop at one cycle: input → difference node → integrator →
// comparator → output bit → one-bit DAC → back to the difference node.
struct DeltaSigmaDiagram {
    int cycle = 0;                            // 1 to M
    Message input;                            // exact
    Message feedback;                         // the DAC's output this cycle subtracts: 1, 0 or -1
    Message difference;                       // input − feedback, exact
    Message integrator_before;                // exact
    std::optional<Message> integrator_after;  // exact, rounded once to single precision
    std::optional<bool> bit;                  // integrator after ≥ 0
    std::optional<Message> next_feedback;     // what the DAC gives the next cycle: 1 or 0
    std::vector<Message> sentences;           // one a block, for a screen reader, exact values
};

// The wire that carries a step's decision, highlighted on the diagram: from the
// comparator into the register's control logic, or from the comparator to the
// output bit.
SarDiagram sar_diagram(const engine::ConversionTrace& trace, int step_index, DiagramHiding hiding);
DeltaSigmaDiagram delta_sigma_diagram(const engine::ConversionTrace& trace, int cycle_index,
                                      DiagramHiding hiding);

// A bit as its digit, "0" or "1".
Message bit_message(bool bit);

}  // namespace explain
