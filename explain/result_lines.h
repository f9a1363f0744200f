// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversion_trace.h"
#include "message.h"

namespace explain {

// The line under each section of the explanation once a conversion is shown whole.

// 「最終コード (A-D変換値): 01001100 = 76/256 = 0.296875」
Message final_code_line(const engine::ConversionTrace& trace);
// The stream (its first 64 bits and 「…」 when longer; the table has every bit) and its ones.
Message bit_stream_line(const engine::ConversionTrace& trace);
// The stream the same modulator gives from reset, its first feedback 0, as
// bit_stream_line writes it: the comparison for cycle 1's leftover feedback.
Message reset_stream_line(const engine::ConversionTrace& trace);
// How finely each converter comes to the input: 1/2^N in N steps, 1/cycles in the cycles.
Message comparison_line(const engine::ConversionTrace& trace);

}  // namespace explain
