// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_modes.h"

#include <algorithm>
#include <cstdio>

#include "forms/qt/program_name.h"
#include "language/said.h"

namespace desktop {

int run_desktop_mode(std::span<const DesktopMode> modes, const char* library, int& argc, char** argv,
                     const request::Request& request) {
    // Before anything can go wrong: even the toolkit's failure to start is told in
    // the command line's language, whatever language the windows will speak.
    language::tell_in(request.message_language);
    const auto row = std::ranges::find(modes, request.mode, &DesktopMode::mode);
    if (row == modes.end()) {
        const std::string line = forms::stderr_line(
            language::said(KELVASTO_TRANSLATABLE("terminal::desktop", "%1 には %2 のモードがありません"),
                           {library, request::mode_name(request.mode)}));
        std::fprintf(stderr, "%s\n", line.c_str());
        return 1;
    }
    // Offscreen work takes no arguments of the toolkit's own.
    int offscreen_argc = 1;
    int& toolkit_argc = row->needs_display ? argc : offscreen_argc;
    return row->run(request, [&] {
        return forms::open_application(toolkit_argc, argv, !row->needs_display, row->text_use);
    });
}

}  // namespace desktop
