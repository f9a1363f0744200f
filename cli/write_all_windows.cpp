// SPDX-License-Identifier: GPL-3.0-or-later
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "checked_output.h"

namespace cli {

namespace {

// A console shows UTF-16; a file or pipe gets the UTF-8 bytes as they are.
bool is_console(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

int write_console(HANDLE console, std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    const int wide_size = ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, wide.data(), wide_size);
    const wchar_t* rest = wide.data();
    DWORD left = static_cast<DWORD>(wide.size());
    while (left > 0) {
        DWORD written = 0;
        if (::WriteConsoleW(console, rest, left, &written, nullptr) == 0) return EIO;
        rest += written;
        left -= written;
    }
    return 0;
}

// A pipe whose reader has gone is a broken pipe, as the POSIX systems say, where
// the C runtime would call it an invalid argument.
int write_error() {
    const DWORD error = ::GetLastError();
    return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ? EPIPE : errno;
}

}  // namespace

int write_all(int descriptor, std::string_view bytes) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    if (handle == INVALID_HANDLE_VALUE) return EBADF;
    if (is_console(handle)) return write_console(handle, bytes);
    while (!bytes.empty()) {
        const auto chunk =
            static_cast<unsigned>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
        const int written = _write(descriptor, bytes.data(), chunk);
        if (written < 0) return write_error();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace cli
