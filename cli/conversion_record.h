#pragma once

#include <string>
#include <string_view>

#include "checked_output.h"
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

// A code as N binary digits, the most significant first.
std::string binary_code(std::uint32_t code, int bits);
// The stream's bits as '0' and '1', the first cycle first.
std::string bit_stream_text(const engine::ConversionTrace& trace);

}  // namespace cli
