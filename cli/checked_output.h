// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Buffered output to a file descriptor that remembers the first failed write, so
// that a full disk, a closed descriptor or a broken pipe is noticed at the end
// instead of passing as success.
class CheckedOutput {
public:
    explicit CheckedOutput(int descriptor) : descriptor_(descriptor) {}
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;
    ~CheckedOutput() { flush(); }

    CheckedOutput& operator<<(std::string_view text);
    CheckedOutput& operator<<(char c);

    // Writes out what is buffered. False once any write has failed.
    bool flush();
    bool failed() const { return error_ != 0; }
    // The system's reason for the first failed write; empty while none has failed.
    std::string failure() const;

private:
    static constexpr std::size_t kBufferLimit = 1 << 16;

    int descriptor_;
    std::string buffer_;
    int error_ = 0;
};

// Writes every byte of the text to the descriptor, retrying short writes. Returns 0,
// or the system's error number. On Windows a console gets the text as UTF-16.
int write_all(int descriptor, std::string_view bytes);

}  // namespace cli
