#pragma once

// Runs the kelvasto executable with arguments passed byte for byte (no shell, so
// malformed UTF-8, control characters and very long texts reach it unchanged) and
// with chosen changes to the environment.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace kelvasto_test {

struct Finished {
    int status = -1;  // exit status, or -1 if the program did not exit normally
    std::string out;
    std::string err;
};

// Environment changes: a name mapped to its new value, or to nullopt to unset it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

inline std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return text;
}

inline Finished run_program(const std::vector<std::string>& arguments,
                            const EnvironmentChanges& changes = {}) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        if (changes.count(variable.substr(0, variable.find('='))) == 0) environment.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (value) environment.push_back(name + "=" + *value);
    }
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::vector<std::string> words{KELVASTO_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // Output goes to temporary files, so a long stderr cannot block the child.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ::fileno(out), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ::fileno(err), STDERR_FILENO);
    pid_t child = 0;
    Finished finished;
    if (::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int raw = 0;
        ::waitpid(child, &raw, 0);
        finished.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    for (auto [file, text] : {std::pair{out, &finished.out}, std::pair{err, &finished.err}}) {
        std::rewind(file);
        *text = read_all(::dup(::fileno(file)));
        std::fclose(file);
    }
    return finished;
}

}  // namespace kelvasto_test
