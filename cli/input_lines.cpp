// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_lines.h"

namespace cli {

namespace {

InputLines::Read whole_line(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return InputLines::Read::line;
}

}  // namespace

InputLines::Read InputLines::next(std::string& line) {
    line.clear();
    if (skipping_) {
        for (int c = std::getc(in_); c != EOF && c != '\n'; c = std::getc(in_)) {
        }
        skipping_ = false;
    }
    for (int c = std::getc(in_); c != EOF; c = std::getc(in_)) {
        if (c == '\n') return whole_line(line);
        // One byte past the limit is held, so that a line of the limit and its CR still fits.
        if (line.size() > limit_) {
            skipping_ = true;
            return Read::too_long;
        }
        line += static_cast<char>(c);
    }
    if (std::ferror(in_) != 0) return Read::failed;
    return line.empty() ? Read::end : whole_line(line);
}

}  // namespace cli
