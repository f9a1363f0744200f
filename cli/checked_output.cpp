// SPDX-License-Identifier: GPL-3.0-or-later
#include "checked_output.h"

#include "forms/system_reason.h"

namespace cli {

CheckedOutput& CheckedOutput::operator<<(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kBufferLimit) flush();
    return *this;
}

CheckedOutput& CheckedOutput::operator<<(char c) { return *this << std::string_view(&c, 1); }

bool CheckedOutput::flush() {
    if (!buffer_.empty() && error_ == 0) error_ = write_all(descriptor_, buffer_);
    // After a failure nothing more is written: the output is already incomplete.
    buffer_.clear();
    return error_ == 0;
}

std::string CheckedOutput::failure() const {
    return error_ == 0 ? std::string() : forms::system_reason(error_);
}

}  // namespace cli
