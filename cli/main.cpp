// SPDX-License-Identifier: GPL-3.0-or-later
// Kelvasto: shows, bit by bit, how a successive-approximation converter and a
// delta-sigma modulator digitise an input voltage. The text modes run here; the
// windows, pictures and documents are the desktop half's, loaded only for them.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "desktop_loader.h"
#include "front_end.h"

int main(int argc, char** argv) {
    cli::CheckedOutput out(STDOUT_FILENO), err(STDERR_FILENO);
    const cli::FrontEndSurroundings surroundings{
        stdin,
        out,
        err,
        cli::wants_colour(::isatty(STDOUT_FILENO) == 1, std::getenv("NO_COLOR"), std::getenv("TERM")),
        // Rows on the terminal show their own progress.
        ::isatty(STDERR_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 0,
        [&](const request::Request& request) { return cli::run_desktop_half(argc, argv, request, err); },
        [](std::string& reason, int& status) {
            void* entry =
                cli::load_library_entry(spectrum::kSpectrumLibraryName, spectrum::kSpectrumEntryName, reason);
            if (entry == nullptr) reason = "the spectrum library could not be loaded: " + reason;
            status = 1;
            return reinterpret_cast<spectrum::SpectrumEntry>(entry);
        },
    };
    return cli::run_front_end({argv + 1, argv + argc}, surroundings);
}
