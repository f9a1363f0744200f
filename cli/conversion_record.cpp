#include "conversion_record.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "forms/exact_decimal.h"
#include "forms/number_text.h"

namespace cli {

namespace {

// The two estimates of the input and how far each is from the binary32 value,
// each rounded once to double.
struct Estimates {
    double sar;     // final code / 2^N, exact
    double stream;  // ones / cycles
    double sar_error;
    double stream_error;
};

Estimates estimates_of(const engine::ConversionTrace& trace) {
    const double value = trace.input_voltage;
    const double sar = std::ldexp(static_cast<double>(trace.final_code), -trace.settings.bits);
    const double stream = static_cast<double>(trace.ones) / trace.settings.cycles;
    return {sar, stream, sar - value, stream - value};
}

// The shortest text that reads back as the same double, held in place: a sweep
// writes four a row.
class ShortestText {
public:
    explicit ShortestText(double number)
        : size_(static_cast<std::size_t>(
              std::to_chars(digits_.data(), digits_.data() + digits_.size(), number).ptr - digits_.data())) {}
    operator std::string_view() const { return {digits_.data(), size_}; }

private:
    std::array<char, 32> digits_{};  // only the first size_ are ever read
    std::size_t size_;
};

void write_trial_codes(CheckedOutput& out, const engine::ConversionTrace& trace) {
    for (const auto& step : trace.steps) {
        if (step.step > 1) out << ' ';
        out << binary_code(step.trial_code, trace.settings.bits);
    }
}

}  // namespace

std::string csv_field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string field = "\"";
    for (char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + '"';
}

std::string binary_code(std::uint32_t code, int bits) {
    std::string digits(static_cast<std::size_t>(bits), '0');
    for (int i = 0; i < bits; ++i) {
        if (((code >> (bits - 1 - i)) & 1U) != 0) digits[static_cast<std::size_t>(i)] = '1';
    }
    return digits;
}

std::string bit_stream_text(const engine::ConversionTrace& trace) {
    std::string bits;
    bits.reserve(trace.cycles.size());
    for (const auto& cycle : trace.cycles) bits += cycle.bit ? '1' : '0';
    return bits;
}

std::string_view csv_header() {
    return "input,value,value_hex,bits,trial_codes,final_code_binary,final_code,cycles,bit_stream,ones,"
           "sar_estimate,sar_error,stream_estimate,stream_error";
}

void write_csv_row(CheckedOutput& out, std::string_view text, const engine::ConversionTrace& trace) {
    const Estimates e = estimates_of(trace);
    out << csv_field(text) << ',' << forms::exact_decimal(trace.input_voltage) << ','
        << forms::single_bits_hex(trace.input_voltage) << ',' << forms::whole_number_text(trace.settings.bits)
        << ',';
    write_trial_codes(out, trace);
    out << ',' << binary_code(trace.final_code, trace.settings.bits) << ','
        << forms::whole_number_text(trace.final_code) << ','
        << forms::whole_number_text(trace.settings.cycles) << ',' << bit_stream_text(trace) << ','
        << forms::whole_number_text(trace.ones) << ',' << ShortestText(e.sar) << ','
        << ShortestText(e.sar_error) << ',' << ShortestText(e.stream) << ',' << ShortestText(e.stream_error)
        << '\n';
}

void write_json_line(CheckedOutput& out, std::string_view text, const engine::ConversionTrace& trace) {
    const Estimates e = estimates_of(trace);
    nlohmann::ordered_json trial_codes = nlohmann::ordered_json::array();
    for (const auto& step : trace.steps)
        trial_codes.push_back(binary_code(step.trial_code, trace.settings.bits));
    nlohmann::ordered_json line;
    line["input"] = std::string(text);
    line["value"] = forms::exact_decimal(trace.input_voltage);
    line["value_hex"] = forms::single_bits_hex(trace.input_voltage);
    line["bits"] = trace.settings.bits;
    line["trial_codes"] = std::move(trial_codes);
    line["final_code_binary"] = binary_code(trace.final_code, trace.settings.bits);
    line["final_code"] = trace.final_code;
    line["cycles"] = trace.settings.cycles;
    line["bit_stream"] = bit_stream_text(trace);
    line["ones"] = trace.ones;
    line["sar_estimate"] = e.sar;
    line["sar_error"] = e.sar_error;
    line["stream_estimate"] = e.stream;
    line["stream_error"] = e.stream_error;
    // An input text is valid UTF-8 once read as a number; replacing keeps a stray
    // byte from ever ending the output midway.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace cli
