#include "front_end.h"

#include <string_view>

#include "command_line.h"
#include "report_command.h"
#include "sweep_command.h"

namespace cli {

namespace {

using Mode = CommandLine::Mode;

desktop::DesktopRequest desktop_request(const CommandLine& line) {
    using Desktop = desktop::DesktopRequest::Mode;
    desktop::DesktopRequest request;
    switch (line.mode) {
        case Mode::screenshot: request.mode = Desktop::screenshot; break;
        case Mode::explain: request.mode = Desktop::explain; break;
        case Mode::lesson: request.mode = Desktop::lesson; break;
        case Mode::handout: request.mode = Desktop::handout; break;
        case Mode::worksheet: request.mode = Desktop::worksheet; break;
        default: request.mode = Desktop::window; break;
    }
    request.texts = line.texts;
    request.input = line.input;
    request.file = line.file;
    request.bits = line.settings.bits;
    request.cycles = line.settings.cycles;
    request.predict = line.predict;
    return request;
}

int run_mode(const CommandLine& line, const FrontEndSurroundings& s) {
    switch (line.mode) {
        case Mode::help: s.out << usage_text(); return 0;
        case Mode::version: s.out << "kelvasto " KELVASTO_VERSION "\n"; return 0;
        case Mode::usage_error: s.err << "kelvasto: " << line.error << "\nTry 'kelvasto --help'.\n"; return 2;
        // The text modes need no display and load no toolkit.
        case Mode::report:
            return run_report_command(line.texts, {line.settings, line.format, s.out_wants_colour}, s.in,
                                      s.out, s.err);
        case Mode::sweep:
            return run_sweep_command(line.texts[0], line.texts[1], line.texts[2],
                                     {line.settings, line.format, s.shows_progress}, s.out, s.err);
        case Mode::window:
        case Mode::screenshot:
        case Mode::explain:
        case Mode::lesson:
        case Mode::handout:
        case Mode::worksheet: break;
    }
    // What is written so far comes before anything the desktop half writes.
    s.out.flush();
    s.err.flush();
    return s.run_desktop(desktop_request(line));
}

}  // namespace

int run_front_end(const std::vector<std::string>& arguments, const FrontEndSurroundings& surroundings) {
    int status = run_mode(parse_command_line(arguments), surroundings);
    if (!surroundings.out.flush()) {
        surroundings.err << "kelvasto: write error on standard output: " << surroundings.out.failure()
                         << '\n';
        status = 1;
    }
    surroundings.err.flush();
    return status;
}

bool wants_colour(bool is_terminal, const char* no_color, const char* term) {
    const bool switched_off = no_color != nullptr && *no_color != '\0';
    const bool dumb = term != nullptr && std::string_view(term) == "dumb";
    return is_terminal && !switched_off && !dumb;
}

}  // namespace cli
