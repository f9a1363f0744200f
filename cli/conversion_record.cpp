// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion_record.h"

#include <nlohmann/json.hpp>

#include "engine/successive_approximation.h"
#include "forms/exact_decimal.h"
#include "forms/number_text.h"
#include "forms/shortest_text.h"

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
    const double sar = engine::code_fraction(trace.final_code, trace.settings.bits);
    const double stream = static_cast<double>(trace.ones) / trace.settings.cycles;
    return {sar, stream, sar - value, stream - value};
}

void write_trial_codes(CheckedOutput& out, const engine::ConversionTrace& trace) {
    for (const auto& step : trace.steps) {
        if (step.step > 1) out << ' ';
        out << engine::BinaryCode(step.trial_code, trace.settings.bits);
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

BitStreamText::BitStreamText(const engine::ConversionTrace& trace) : size_(trace.cycles.size()) {
    for (std::size_t i = 0; i < size_; ++i) bits_[i] = engine::bit_digit(trace.cycles[i].bit);
}

std::string_view csv_header() {
    return "input,value,value_hex,bits,trial_codes,final_code_binary,final_code,cycles,bit_stream,ones,"
           "sar_estimate,sar_error,stream_estimate,stream_error";
}

void write_csv_row(CheckedOutput& out, std::string_view text, const engine::ConversionTrace& trace) {
    const Estimates e = estimates_of(trace);
    out << csv_field(text) << ',' << forms::ExactDecimal(trace.input_voltage) << ','
        << forms::single_bits_hex(trace.input_voltage) << ',' << forms::whole_number_text(trace.settings.bits)
        << ',';
    write_trial_codes(out, trace);
    out << ',' << engine::BinaryCode(trace.final_code, trace.settings.bits) << ','
        << forms::whole_number_text(trace.final_code) << ','
        << forms::whole_number_text(trace.settings.cycles) << ',' << BitStreamText(trace) << ','
        << forms::whole_number_text(trace.ones) << ',' << forms::ShortestText(e.sar) << ','
        << forms::ShortestText(e.sar_error) << ',' << forms::ShortestText(e.stream) << ','
        << forms::ShortestText(e.stream_error) << '\n';
}

void write_json_line(CheckedOutput& out, std::string_view text, const engine::ConversionTrace& trace) {
    const Estimates e = estimates_of(trace);
    nlohmann::ordered_json trial_codes = nlohmann::ordered_json::array();
    for (const auto& step : trace.steps)
        trial_codes.push_back(engine::BinaryCode(step.trial_code, trace.settings.bits).view());
    nlohmann::ordered_json line;
    line["input"] = std::string(text);
    line["value"] = forms::ExactDecimal(trace.input_voltage).text();
    line["value_hex"] = forms::single_bits_hex(trace.input_voltage);
    line["bits"] = trace.settings.bits;
    line["trial_codes"] = std::move(trial_codes);
    line["final_code_binary"] = engine::BinaryCode(trace.final_code, trace.settings.bits).view();
    line["final_code"] = trace.final_code;
    line["cycles"] = trace.settings.cycles;
    line["bit_stream"] = BitStreamText(trace).view();
    line["ones"] = trace.ones;
    // An input text is valid UTF-8 once read as a number; replacing keeps a stray
    // byte from ever ending the output midway.
    std::string object = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // The estimates end the object in the CSV's shortest form: the library would
    // write a whole double as 0.0 or 1.0. Every such text is a JSON number, -0 too.
    object.pop_back();  // the closing brace
    out << object << ",\"sar_estimate\":" << forms::ShortestText(e.sar)
        << ",\"sar_error\":" << forms::ShortestText(e.sar_error)
        << ",\"stream_estimate\":" << forms::ShortestText(e.stream)
        << ",\"stream_error\":" << forms::ShortestText(e.stream_error) << "}\n";
}

}  // namespace cli
