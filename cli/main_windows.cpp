// SPDX-License-Identifier: GPL-3.0-or-later
// Kelvasto on Windows: the text modes of the portable core. Arguments arrive as
// UTF-16 from Windows, so that Japanese and full-width input come whole; the
// window needs the Qt build.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "front_end.h"
#include "run_language.h"
#include "said.h"

namespace {

std::string utf8_of(const wchar_t* text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();  // the terminating zero
    return bytes;
}

// Colour only where the console understands the terminal's colour sequences.
bool console_takes_colour() {
    const HANDLE handle = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode) == 0) return false;
    return ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Bytes pass unchanged: UTF-8 out when redirected, no CR added before LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    ::SetConsoleCP(CP_UTF8);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(utf8_of(argv[i]));

    cli::CheckedOutput out(_fileno(stdout)), err(_fileno(stderr));
    const cli::FrontEndSurroundings surroundings{
        stdin,
        out,
        err,
        cli::wants_colour(console_takes_colour(), std::getenv("NO_COLOR"), std::getenv("TERM")),
        // Rows on the console show their own progress.
        _isatty(_fileno(stderr)) != 0 && _isatty(_fileno(stdout)) == 0,
        [&](const request::Request&) {
            err << "kelvasto: "
                << cli::said(KELVASTO_TRANSLATABLE(
                       "cli::front_end",
                       "ウィンドウ、図、文書には Qt 版が要ります。この版にあるのはテキスト"
                       "モード (--report、--sweep) です"))
                << '\n';
            return 2;
        },
        [](std::string& reason, int& status) {
            reason = cli::said(KELVASTO_TRANSLATABLE(
                "cli::front_end", "Windows 版にスペクトルはありません。--signal-table はあります"));
            status = 2;
            return spectrum::SpectrumEntry{};
        },
        cli::environment_ui_languages([](const char* name) -> const char* { return std::getenv(name); }),
    };
    return cli::run_front_end(arguments, surroundings);
}
