// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

namespace cli {

// The lines of an input stream, one text a line. A line is held only up to its
// limit and one byte more, so an endless line costs no more memory than a long one.
class InputLines {
public:
    enum class Read {
        line,      // a whole line, without its LF and a trailing CR
        too_long,  // the line passed the limit: its first limit + 1 bytes; the rest is skipped
        end,       // the stream ended
        failed,    // the stream could not be read
    };

    InputLines(std::FILE* in, std::size_t limit) : in_(in), limit_(limit) {}

    Read next(std::string& line);

private:
    std::FILE* in_;
    std::size_t limit_;
    bool skipping_ = false;  // the rest of a line that was too long is still to be read
};

}  // namespace cli
