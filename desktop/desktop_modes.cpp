// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_modes.h"

#include <algorithm>
#include <cstdio>

namespace desktop {

int run_desktop_mode(std::span<const DesktopMode> modes, const char* library, int& argc, char** argv,
                     const request::Request& request) {
    const auto row = std::ranges::find(modes, request.mode, &DesktopMode::mode);
    if (row == modes.end()) {
        std::fprintf(stderr, "kelvasto: %s has no %s mode\n", library, request::mode_name(request.mode));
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
