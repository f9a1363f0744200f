// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_end.h"

#include <string_view>

#include "command_line.h"
#include "report_command.h"
#include "run_language.h"
#include "said.h"
#include "sweep_command.h"

namespace cli {

namespace {

using Mode = request::Request::Mode;

// Text modes return their own status from inside the switch; modes that break share the tail
// below, which hands the request to run_desktop. Output left in s.out on an early return is
// flushed by run_front_end.
int run_mode(const request::Request& line, const FrontEndSurroundings& s) {
    switch (line.mode) {
        case Mode::help: s.out << usage_text(); return 0;
        case Mode::version: s.out << "kelvasto " KELVASTO_VERSION "\n"; return 0;
        // The reason goes to err and nothing to out, so a redirected result stays empty; the
        // status is 2.
        case Mode::usage_error:
            s.err << "kelvasto: " << line.error << '\n'
                  << said(KELVASTO_TRANSLATABLE("cli::front_end", "'kelvasto --help' を見てください。"))
                  << '\n';
            return 2;
        // The text modes need no display and load no toolkit.
        case Mode::report:
            return run_report_command(line.texts, {line.settings, line.format, s.out_wants_colour}, s.in,
                                      s.out, s.err);
        case Mode::sweep:
            // The three texts are indexed with no size check here, so a request in sweep mode has
            // to carry all three.
            return run_sweep_command(line.texts[0], line.texts[1], line.texts[2],
                                     {line.settings, line.format, s.shows_progress}, s.out, s.err);
        case Mode::signal_table: return run_signal_table(line.signal, line.format, s.out, s.err);
        case Mode::spectrum:
            return run_spectrum_command(line.signal, line.osr, line.format, s.spectrum, s.out, s.err);
        case Mode::window:
        case Mode::screenshot:
        case Mode::explain:
        case Mode::lesson:
        case Mode::handout:
        case Mode::worksheet:
        case Mode::signal:
        case Mode::figure: break;
    }
    // What is written so far comes before anything the desktop half writes.
    s.out.flush();
    s.err.flush();
    return s.run_desktop(line);
}

}  // namespace

int run_front_end(const std::vector<std::string>& arguments, const FrontEndSurroundings& surroundings) {
    // The language is set before parsing, so that messages made during parsing and after it can
    // already use it.
    speak(language_of_run(arguments, surroundings.ui_languages));
    request::Request line = parse_command_line(arguments);
    // The request carries the language along, because run_desktop is given nothing but the
    // request.
    line.message_language = spoken();
    // Notes come before the mode's own output and leave the status alone.
    for (const std::string& note : line.notes) surroundings.err << "kelvasto: " << note << '\n';
    int status = run_mode(line, surroundings);
    // A failed flush replaces whatever status the mode returned: a report that ended with 0 on a
    // full disk still exits with 1.
    if (!surroundings.out.flush()) {
        surroundings.err << "kelvasto: "
                         << said(KELVASTO_TRANSLATABLE("cli::front_end", "標準出力への書き込みエラー: %1"),
                                 {surroundings.out.failure()})
                         << '\n';
        status = 1;
    }
    surroundings.err.flush();
    return status;
}

// A null pointer means the variable is unset. On a terminal, an empty no_color and a null term
// give true; a term of "dumb" gives false.
bool wants_colour(bool is_terminal, const char* no_color, const char* term) {
    const bool switched_off = no_color != nullptr && *no_color != '\0';
    const bool dumb = term != nullptr && std::string_view(term) == "dumb";
    return is_terminal && !switched_off && !dumb;
}

}  // namespace cli
