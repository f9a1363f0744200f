// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reports of the two worked examples at the default 8 bits and 30 cycles, as
// the window prints them, top line first: the default input 0.3, whose final code
// is even, and 0.7, whose odd final code feeds the first delta-sigma cycle.

#include <array>
#include <string>
#include <string_view>

namespace kelvasto_test {

using ReportLines = std::array<std::string_view, 7>;

inline constexpr ReportLines kReport03Lines = {
    " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = ",
    "100100100100010010010001001001........",
    " Step1 = 10000000   Step2 = 01000000",
    " Step3 = 01100000   Step4 = 01010000",
    " Step5 = 01001000   Step6 = 01001100",
    " Step7 = 01001110   Step8 = 01001101",
    " A-D変換値 = 01001100",
};

inline constexpr ReportLines kReport07Lines = {
    " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = ",
    "111111011101101101101110110110........",
    " Step1 = 10000000   Step2 = 11000000",
    " Step3 = 10100000   Step4 = 10110000",
    " Step5 = 10111000   Step6 = 10110100",
    " Step7 = 10110010   Step8 = 10110011",
    " A-D変換値 = 10110011",
};

// The report as --report writes it into a pipe: each line ended by a new line.
inline std::string report_text(const ReportLines& lines) {
    std::string text;
    for (const std::string_view line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace kelvasto_test
