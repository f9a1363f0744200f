// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_command.h"

#include <cerrno>
#include <cstdio>

#include "conversion_record.h"
#include "engine/conversion_report.h"
#include "forms/number_text.h"
#include "forms/refused_text.h"
#include "forms/system_reason.h"
#include "forms/text_surface.h"
#include "input_lines.h"
#include "said.h"

namespace cli {

namespace {

// The most bytes a text the input box holds can take: UTF-8 spends at most three
// bytes on each UTF-16 unit the box counts. A longer line is refused unread.
constexpr std::size_t kLongestLine = 3 * forms::kLongestInputText;

void write_run(CheckedOutput& out, const forms::TextSurface::Run& run, bool colour) {
    // Black is the terminal's own foreground, so the text stays readable on dark themes.
    const bool tinted = colour && run.colour != forms::Rgb{0, 0, 0};
    if (tinted) {
        out << "\x1b[38;2;" << std::to_string(run.colour.red) << ';' << std::to_string(run.colour.green)
            << ';' << std::to_string(run.colour.blue) << 'm';
    }
    out << run.text;
    if (tinted) out << "\x1b[0m";
}

// Writes the reports one after another in the chosen format.
class ReportWriter {
public:
    ReportWriter(const ReportOptions& options, CheckedOutput& out, CheckedOutput& err)
        : options_(options), out_(out), err_(err) {
        if (options_.format == Format::csv) out_ << csv_header() << '\n';
    }

    // Returns false if the text was refused.
    bool write(const std::string& text) {
        try {
            if (options_.format == Format::text) {
                write_text(text);
            } else {
                write_record(text);
            }
            return true;
        } catch (const engine::InputError& error) {
            refuse(error);
            return false;
        }
    }

    void refuse(const engine::InputError& error) {
        err_ << "kelvasto: " << forms::refused_text(error.text(), error.refusal()) << '\n';
    }

private:
    void write_text(const std::string& text) {
        forms::TextSurface surface;
        engine::run_conversion_report(surface, text, options_.settings);
        if (written_any_) out_ << '\n';
        written_any_ = true;
        for (const auto& line : surface.lines()) {
            for (const auto& run : line.runs) write_run(out_, run, options_.colour);
            out_ << '\n';
        }
    }

    void write_record(const std::string& text) {
        const forms::SingleFromText number = forms::text_to_single(text);
        if (!number.ok) throw engine::InputError(text, number.refusal);
        const engine::ConversionTrace trace = engine::trace_conversion(number.value, options_.settings);
        if (options_.format == Format::csv) {
            write_csv_row(out_, text, trace);
        } else {
            write_json_line(out_, text, trace);
        }
    }

    const ReportOptions& options_;
    CheckedOutput& out_;
    CheckedOutput& err_;
    bool written_any_ = false;
};

}  // namespace

int run_report_command(const std::vector<std::string>& texts, const ReportOptions& options, std::FILE* in,
                       CheckedOutput& out, CheckedOutput& err) {
    ReportWriter writer(options, out, err);
    bool all_read = true;
    for (const auto& text : texts) {
        if (text != "-") {
            all_read = writer.write(text) && all_read;
            continue;
        }
        InputLines lines(in, kLongestLine);
        std::string line;
        for (auto read = lines.next(line); read != InputLines::Read::end; read = lines.next(line)) {
            if (read == InputLines::Read::failed) {
                err << "kelvasto: "
                    << said(KELVASTO_TRANSLATABLE("cli::refusals", "標準入力を読めませんでした: %1"),
                            {forms::system_reason(errno)})
                    << '\n';
                return 1;
            }
            if (read == InputLines::Read::too_long) {
                writer.refuse(engine::InputError(line, forms::NumberRefusal::too_long));
                all_read = false;
            } else {
                all_read = writer.write(line) && all_read;
            }
            // Someone typing at the terminal sees each answer as the line is read.
            out.flush();
            err.flush();
            if (out.failed()) return all_read ? 0 : 2;
        }
    }
    return all_read ? 0 : 2;
}

}  // namespace cli
