// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of an input stream, held only up to their limit.

#include "cli/input_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using cli::InputLines;
using Read = InputLines::Read;

// A stream holding the bytes, read from its start.
std::FILE* stream_of(const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

std::vector<std::pair<Read, std::string>> all_reads(std::FILE* in, std::size_t limit) {
    InputLines lines(in, limit);
    std::vector<std::pair<Read, std::string>> reads;
    std::string line;
    for (Read read = Read::line; read != Read::end;) {
        read = lines.next(line);
        reads.emplace_back(read, line);
    }
    return reads;
}

TEST(InputLines, GiveEachLineWithoutItsEndAndRefuseOnlyThosePastTheLimit) {
    const struct {
        const char* bytes;
        std::vector<std::pair<Read, std::string>> reads;
    } cases[] = {
        {"0.3\r\n\nabc", {{Read::line, "0.3"}, {Read::line, ""}, {Read::line, "abc"}, {Read::end, ""}}},
        {"", {{Read::end, ""}}},
        {"\r", {{Read::line, ""}, {Read::end, ""}}},
        // Four bytes, the limit, and a CR: held whole.
        {"1234\r\n1234\r", {{Read::line, "1234"}, {Read::line, "1234"}, {Read::end, ""}}},
        // Five: held whole, left for the text's own check to refuse.
        {"12345\n", {{Read::line, "12345"}, {Read::end, ""}}},
        // Six or more: five held, the rest skipped to the next line.
        {"123456\n0.7\n", {{Read::too_long, "12345"}, {Read::line, "0.7"}, {Read::end, ""}}},
        {"1234567890\r\n\n", {{Read::too_long, "12345"}, {Read::line, ""}, {Read::end, ""}}},
        {"1234567890", {{Read::too_long, "12345"}, {Read::end, ""}}},
    };
    for (const auto& c : cases) {
        std::FILE* in = stream_of(c.bytes);
        EXPECT_EQ(all_reads(in, 4), c.reads) << c.bytes;
        std::fclose(in);
    }
}

TEST(InputLines, ALineTooLongIsRefusedBeforeItsRestIsRead) {
    std::FILE* in = stream_of(std::string(1 << 20, 'x') + "\n0.3\n");
    InputLines lines(in, 4);
    std::string line;
    EXPECT_EQ(lines.next(line), Read::too_long);
    EXPECT_EQ(line, "xxxxx");
    EXPECT_EQ(std::ftell(in), 6) << "bytes taken from the stream: the limit, the byte held past it and the "
                                    "one that showed the line too long";
    EXPECT_EQ(lines.next(line), Read::line);
    EXPECT_EQ(line, "0.3");
    std::fclose(in);
}

}  // namespace
