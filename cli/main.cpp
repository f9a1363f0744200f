// Kelvasto: shows, bit by bit, how a successive-approximation converter and a
// delta-sigma modulator digitise an input voltage. The text modes run here; the
// windows, pictures and documents are the desktop half's.

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "desktop/desktop_entry.h"
#include "report_command.h"

namespace {

bool terminal_wants_colour() { return ::isatty(STDOUT_FILENO) == 1 && std::getenv("NO_COLOR") == nullptr; }

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const cli::CommandLine line = cli::parse_command_line(arguments);
    using Mode = cli::CommandLine::Mode;
    desktop::DesktopRequest request;
    switch (line.mode) {
        case Mode::help: std::cout << cli::usage_text(); return 0;
        case Mode::version: std::cout << "kelvasto " KELVASTO_VERSION "\n"; return 0;
        case Mode::usage_error:
            std::cerr << "kelvasto: " << line.error << "\nTry 'kelvasto --help'.\n";
            return 2;
        // The text report needs no display and starts no GUI machinery.
        case Mode::report:
            return cli::run_report_command(line.input_text, terminal_wants_colour(), std::cout, std::cerr);
        case Mode::screenshot:
            request.mode = desktop::DesktopRequest::Mode::screenshot;
            request.file = line.screenshot_file;
            request.input = line.input;
            break;
        case Mode::window: break;
    }
    return desktop::run_desktop(argc, argv, request);
}
