// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "checked_output.h"
#include "engine/binary_code.h"
#include "engine/conversion_trace.h"

namespace cli {

// The machine-readable forms of one conversion: the input text, the binary32 value
// (every decimal digit and the hex bits), every trial code, the final code, the
// bit stream, the number of ones and both estimates with their errors.

// The CSV header line, the names in the order of every row.
std::string_view csv_header();
// One CSV row for the conversion of the input text, quoted where needed.
void write_csv_row(CheckedOutput& out, std::string_view text, const engine::ConversionTrace& trace);
// One JSON object on one line, the same keys as the CSV header.
void write_json_line(CheckedOutput& out, std::string_view text, const engine::ConversionTrace& trace);

// A CSV field: in double quotes, inner quotes doubled, when it holds a comma, a
// quote or a line break; otherwise as it is.
std::string csv_field(std::string_view text);

// The stream's bits as '0' and '1', the first cycle first, held in place.
class BitStreamText {
public:
    explicit BitStreamText(const engine::ConversionTrace& trace);
    std::string_view view() const { return {bits_.data(), size_}; }
    operator std::string_view() const { return view(); }

private:
    std::array<char, engine::ConverterSettings::kMaxCycles> bits_;  // only the first size_ are ever read
    std::size_t size_;
};

}  // namespace cli
