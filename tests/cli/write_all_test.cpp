// SPDX-License-Identifier: GPL-3.0-or-later
// Output to a descriptor: every byte arrives however few a write takes, and a
// closed pipe is named as one on every system.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "cli/checked_output.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
bool open_pipe(int (&ends)[2]) { return ::_pipe(ends, 4096, _O_BINARY) == 0; }
void close_descriptor(int descriptor) { ::_close(descriptor); }
#else
bool open_pipe(int (&ends)[2]) {
    // The failed write must come back as an error, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    return ::pipe(ends) == 0;
}
void close_descriptor(int descriptor) { ::close(descriptor); }
#endif

TEST(CheckedOutput, APipeClosedAtTheOtherEndIsABrokenPipe) {
    int ends[2];
    ASSERT_TRUE(open_pipe(ends));
    close_descriptor(ends[0]);
    cli::CheckedOutput out(ends[1]);
    out << "0.3\n";
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(out.failure(), "Broken pipe");
    EXPECT_EQ(cli::write_all(ends[1], "0.3\n"), EPIPE);
    close_descriptor(ends[1]);
}

}  // namespace

#ifndef _WIN32

// The tests are linked with write() wrapped, so that one descriptor takes at most
// 100 bytes a call, as a slow pipe or a terminal may.
namespace {
int slow_descriptor = -1;
int slow_writes = 0;
}  // namespace

// The linker's own names for the wrapped call and the one it reaches.
extern "C" ssize_t __real_write(int descriptor, const void* bytes,  // NOLINT(bugprone-reserved-identifier)
                                std::size_t size);

extern "C" ssize_t __wrap_write(  // NOLINT(bugprone-reserved-identifier)
    int descriptor, const void* bytes, std::size_t size) {
    if (descriptor == slow_descriptor) {
        ++slow_writes;
        size = std::min<std::size_t>(size, 100);
    }
    return __real_write(descriptor, bytes, size);
}

namespace {

TEST(CheckedOutput, EveryByteArrivesThroughWritesOfAHundredBytes) {
    std::FILE* file = std::tmpfile();
    slow_descriptor = ::fileno(file);
    slow_writes = 0;
    std::string sent;
    {
        cli::CheckedOutput out(slow_descriptor);
        for (int row = 0; sent.size() < 234'399; ++row) {
            const std::string line =
                std::to_string(row) + ",0x3e99999a,01001100,100100100100010010010001001001\n";
            out << line;
            sent += line;
        }
        EXPECT_TRUE(out.flush());
    }
    slow_descriptor = -1;
    EXPECT_EQ(slow_writes, static_cast<int>((sent.size() + 99) / 100)) << "a write of 100 bytes at most";
    std::string arrived(sent.size() + 1, '\0');
    std::rewind(file);
    arrived.resize(std::fread(arrived.data(), 1, arrived.size(), file));
    std::fclose(file);
    EXPECT_EQ(arrived.size(), sent.size());
    EXPECT_TRUE(arrived == sent) << "the bytes differ";
}

}  // namespace

#endif
