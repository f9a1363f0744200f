// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "request/desktop_entry.h"
#include "said.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

// Where a desktop library may be, first match wins: beside the executable, then
// the installed library folder relative to the installed executable.
std::vector<fs::path> library_places(const char* library) {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const fs::path folder = executable.parent_path();
    return {folder / library, (folder / KELVASTO_DESKTOP_FROM_BINDIR / library).lexically_normal()};
}

}  // namespace

void* load_library_entry(const char* library_name, const char* entry_name, std::string& reason) {
    const std::vector<fs::path> places = library_places(library_name);
    reason = places.empty()
                 ? said(KELVASTO_TRANSLATABLE("cli::front_end", "プログラム自身のパスがわかりません"))
                 : std::string();
    for (const auto& place : places) {
        std::error_code error;
        if (!fs::exists(place, error)) continue;
        // Lazy binding, as for any program: resolving every toolkit symbol up front
        // would cost the window's start a few milliseconds.
        void* library = ::dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            reason = ::dlerror();
            return nullptr;
        }
        // The library stays loaded to the end: the toolkit registers exit handlers.
        void* entry = ::dlsym(library, entry_name);
        if (entry == nullptr)
            reason = said(KELVASTO_TRANSLATABLE("cli::front_end", "%1 に %2 がありません"),
                          {place.string(), entry_name});
        return entry;
    }
    if (!places.empty()) {
        reason = said(KELVASTO_TRANSLATABLE("cli::front_end", "%1 も %2 も見つかりません"),
                      {places.front().string(), places.back().string()});
    }
    return nullptr;
}

int run_desktop_half(int argc, char** argv, const request::Request& request, CheckedOutput& err) {
    std::string reason;
    void* entry =
        load_library_entry(request::desktop_library_for(request.mode), request::kDesktopEntryName, reason);
    if (entry == nullptr) {
        err << "kelvasto: "
            << said(KELVASTO_TRANSLATABLE("cli::front_end", "デスクトップ側を読み込めませんでした: %1"),
                    {reason})
            << '\n';
        return 1;
    }
    return reinterpret_cast<request::DesktopEntry>(entry)(&argc, argv, &request);
}

}  // namespace cli
