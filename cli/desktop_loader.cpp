// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "request/desktop_entry.h"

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
    reason = "the program's own path is unknown";
    std::string missing;
    for (const auto& place : library_places(library_name)) {
        std::error_code error;
        if (!fs::exists(place, error)) {
            missing += (missing.empty() ? "" : " nor ") + place.string();
            reason = "found neither " + missing;
            continue;
        }
        // Lazy binding, as for any program: resolving every toolkit symbol up front
        // would cost the window's start a few milliseconds.
        void* library = ::dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            reason = ::dlerror();
            return nullptr;
        }
        // The library stays loaded to the end: the toolkit registers exit handlers.
        void* entry = ::dlsym(library, entry_name);
        if (entry == nullptr) reason = place.string() + " has no " + entry_name;
        return entry;
    }
    return nullptr;
}

int run_desktop_half(int argc, char** argv, const request::Request& request, CheckedOutput& err) {
    std::string reason;
    void* entry =
        load_library_entry(request::desktop_library_for(request.mode), request::kDesktopEntryName, reason);
    if (entry == nullptr) {
        err << "kelvasto: the desktop half could not be loaded: " << reason << '\n';
        return 1;
    }
    return reinterpret_cast<request::DesktopEntry>(entry)(&argc, argv, &request);
}

}  // namespace cli
