#pragma once

// Runs the kelvasto executable through the shell, as users run it, and captures
// what it writes.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kelvasto_test {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("kelvasto_program_test_" + std::to_string(::getpid()) + "_" + name);
}

// Runs a shell command line with stdin from /dev/null unless it redirects its own,
// capturing stdout (unless redirected elsewhere) and stderr.
inline Outcome run_shell(const std::string& command_line, const std::string& stdout_target = "") {
    const std::filesystem::path out = scratch("stdout"), err = scratch("stderr");
    const std::string target = stdout_target.empty() ? ">'" + out.string() + "'" : stdout_target;
    const std::string command =
        "exec </dev/null; " + command_line + " " + target + " 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return outcome;
}

// Runs the program with the given arguments (already quoted) and environment prefix.
inline Outcome run(const std::string& arguments, const std::string& environment = "") {
    return run_shell(environment + " '" KELVASTO_EXECUTABLE "' " + arguments);
}

inline int line_count(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

}  // namespace kelvasto_test
