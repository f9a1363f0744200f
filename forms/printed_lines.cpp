// SPDX-License-Identifier: GPL-3.0-or-later
#include "printed_lines.h"

#include <algorithm>

namespace forms {

// Sorts the runs by y and then x, so that a single pass can open a new line wherever y changes.
std::vector<PrintedLine> group_into_lines(std::vector<PrintedRun> runs) {
    // Stable, so runs at the same point keep the order they came in.
    std::stable_sort(runs.begin(), runs.end(), [](const PrintedRun& a, const PrintedRun& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    std::vector<PrintedLine> result;
    for (PrintedRun& run : runs) {
        // The match is exact: 240 and 240.5 make two lines.
        if (result.empty() || result.back().y != run.y) result.push_back({run.y, {}});
        result.back().runs.push_back(std::move(run));
    }
    return result;
}

std::string plain_text(const std::vector<PrintedLine>& lines) {
    std::string text;
    for (const PrintedLine& line : lines) {
        for (const PrintedRun& run : line.runs) text += run.text;
        text += '\n';
    }
    return text;
}

}  // namespace forms
