// SPDX-License-Identifier: GPL-3.0-or-later
// Each library of the desktop half as the executable loads it: a mode its table
// does not hold is refused in one line and status 1, before any toolkit opens,
// never served as some other mode.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "request/desktop_entry.h"

namespace {

using Mode = request::Request::Mode;

request::DesktopEntry entry_of(const char* library) {
    void* handle = ::dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    return reinterpret_cast<request::DesktopEntry>(::dlsym(handle, request::kDesktopEntryName));
}

TEST(DesktopEntry, AModeNoTableHoldsIsRefusedInOneLine) {
    const struct {
        const char* path;
        const char* name;
        std::initializer_list<Mode> refused;
    } libraries[] = {
        {KELVASTO_WINDOW_LIBRARY,
         request::kWindowLibraryName,
         {Mode::report, Mode::sweep, Mode::explain, Mode::lesson, Mode::handout, Mode::worksheet, Mode::help,
          Mode::version, Mode::usage_error}},
        {KELVASTO_EXPLAIN_LIBRARY,
         request::kExplainLibraryName,
         {Mode::window, Mode::report, Mode::sweep, Mode::screenshot, Mode::help, Mode::version,
          Mode::usage_error}},
    };
    for (const auto& library : libraries) {
        const request::DesktopEntry entry = entry_of(library.path);
        ASSERT_NE(entry, nullptr) << library.path << ": " << ::dlerror();
        for (Mode mode : library.refused) {
            // In the command line's language, English unless it said otherwise.
            for (const char* language : {"", "en", "ja"}) {
                SCOPED_TRACE(std::string(library.name) + " " + request::mode_name(mode) + " " + language);
                request::Request asked;
                asked.mode = mode;
                if (*language != '\0') asked.message_language = language;
                char program[] = "kelvasto";
                char* argv[] = {program, nullptr};
                int argc = 1;
                testing::internal::CaptureStderr();
                const int status = entry(&argc, argv, &asked);
                const std::string err = testing::internal::GetCapturedStderr();
                EXPECT_EQ(status, 1);
                EXPECT_EQ(err, std::string(language) == "ja"
                                   ? std::string("kelvasto: ") + library.name + " には " +
                                         request::mode_name(mode) + " のモードがありません\n"
                                   : std::string("kelvasto: ") + library.name + " has no " +
                                         request::mode_name(mode) + " mode\n");
            }
        }
    }
}

}  // namespace
