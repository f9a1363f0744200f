// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A folder of the running test's own, removed at its end, and the files in it read
// back whole.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kelvasto_test {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Scratch {
public:
    Scratch() {
        // Named after the test, and numbered, so that a helper's folder is not its caller's.
        static int made = 0;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("kelvasto_test_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" +
                   test->name() + "_" + std::to_string(++made));
        fs::create_directories(folder_);
    }
    ~Scratch() { fs::remove_all(folder_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    fs::path operator/(const std::string& name) const { return folder_ / name; }
    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
};

}  // namespace kelvasto_test
