// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kelvasto executable under test, as the test target's KELVASTO_EXECUTABLE
// names it, run through the one process runner.

#include <string>
#include <vector>

#include "support/program.h"

namespace kelvasto_test {

// The words that start the executable with the given arguments.
inline std::vector<std::string> kelvasto_words(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{KELVASTO_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// The executable with arguments passed byte for byte, no shell between.
inline Outcome run_program(const std::vector<std::string>& arguments,
                           const EnvironmentChanges& changes = {}) {
    return run_words(kelvasto_words(arguments), changes);
}

// The executable through the shell, as users run it: the arguments already quoted,
// after an environment prefix ("env -u DISPLAY", "LD_DEBUG=libs").
inline Outcome run(const std::string& arguments, const std::string& environment = "") {
    return run_shell(environment + " '" KELVASTO_EXECUTABLE "' " + arguments);
}

}  // namespace kelvasto_test
