// SPDX-License-Identifier: GPL-3.0-or-later
// Kelvasto: shows, bit by bit, how a successive-approximation converter and a
// delta-sigma modulator digitise an input voltage. The text modes run here; the
// windows, pictures and documents are the desktop half's, loaded only for them.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "desktop_loader.h"
#include "front_end.h"
#include "run_language.h"
#include "said.h"

int main(int argc, char** argv) {
    // A standard stream that is closed is held by /dev/null opened for reading, so
    // that no file the program opens takes its place: writing it still fails, as
    // writing a closed descriptor does, and is told.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) == -1) ::open("/dev/null", O_RDONLY);
    }
    // A LANGUAGE that names no language is no list at all, as the toolkit and the
    // command line read it; unset, the C library's own messages follow the locale too.
    if (const char* list = std::getenv("LANGUAGE");
        list != nullptr && std::strspn(list, ":") == std::strlen(list))
        ::unsetenv("LANGUAGE");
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
            if (entry == nullptr) {
                reason = cli::said(KELVASTO_TRANSLATABLE("cli::front_end",
                                                         "スペクトルのライブラリを読み込めませんでした: %1"),
                                   {reason});
            }
            status = 1;
            return reinterpret_cast<spectrum::SpectrumEntry>(entry);
        },
        cli::environment_ui_languages([](const char* name) -> const char* { return std::getenv(name); }),
    };
    return cli::run_front_end({argv + 1, argv + argc}, surroundings);
}
