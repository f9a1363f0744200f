#include "report_command.h"

#include <ostream>

#include "engine/conversion_report.h"
#include "forms/text_surface.h"

namespace cli {

namespace {

void write_run(std::ostream& out, const forms::TextSurface::Run& run, bool colour) {
    // Black is the terminal's own foreground, so the text stays readable on dark themes.
    const bool tinted = colour && run.colour != forms::Rgb{0, 0, 0};
    if (tinted) {
        out << "\x1b[38;2;" << int{run.colour.red} << ';' << int{run.colour.green} << ';'
            << int{run.colour.blue} << 'm';
    }
    out << run.text;
    if (tinted) out << "\x1b[0m";
}

}  // namespace

int run_report_command(const std::string& input_text, bool colour, std::ostream& out, std::ostream& err) {
    forms::TextSurface surface;
    try {
        engine::run_conversion_report(surface, input_text);
    } catch (const engine::InputError& error) {
        err << engine::refused_input_line(error) << '\n';
        return 2;
    }
    for (const auto& line : surface.lines()) {
        for (const auto& run : line.runs) write_run(out, run, colour);
        out << '\n';
    }
    return 0;
}

}  // namespace cli
