// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The report as the window prints it, one string per line, top line first.

#include <string>
#include <vector>

#include "engine/conversion_report.h"
#include "forms/text_surface.h"

namespace kelvasto_test {

inline std::vector<std::string> report_lines(const std::string& text) {
    forms::TextSurface surface;
    engine::run_conversion_report(surface, text);
    std::vector<std::string> lines;
    for (const auto& line : surface.lines()) {
        std::string joined;
        for (const auto& run : line.runs) joined += run.text;
        lines.push_back(joined);
    }
    return lines;
}

}  // namespace kelvasto_test
