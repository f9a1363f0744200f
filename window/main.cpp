// Kelvasto: one window that shows, bit by bit, how a successive-approximation
// converter and a delta-sigma modulator digitise an input voltage.

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "form1.h"
#include "forms/qt/application.h"
#include "report_command.h"
#include "screenshot_command.h"

namespace {

bool terminal_wants_colour() { return ::isatty(STDOUT_FILENO) == 1 && std::getenv("NO_COLOR") == nullptr; }

int run_window(int& argc, char** argv) {
    const auto application = forms::open_application(argc, argv, false);
    window::Form1 form;
    form.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const window::CommandLine line = window::parse_command_line(arguments);
    using Mode = window::CommandLine::Mode;
    switch (line.mode) {
        case Mode::help: std::cout << window::usage_text(); return 0;
        case Mode::version: std::cout << "kelvasto " KELVASTO_VERSION "\n"; return 0;
        case Mode::usage_error:
            std::cerr << "kelvasto: " << line.error << "\nTry 'kelvasto --help'.\n";
            return 2;
        // The text report needs no display and starts no GUI machinery.
        case Mode::report:
            return window::run_report_command(line.input_text, terminal_wants_colour(), std::cout, std::cerr);
        case Mode::screenshot: {
            int qt_argc = 1;
            const auto application = forms::open_application(qt_argc, argv, true);
            return window::run_screenshot_command(line.screenshot_file, line.input);
        }
        case Mode::window: break;
    }
    return run_window(argc, argv);
}
