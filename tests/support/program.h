// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tests' one way to start a process: posix_spawn with the words passed byte for
// byte (so malformed UTF-8, control characters and very long texts reach the program
// unchanged), the test's environment with chosen changes, and SIGPIPE at its
// default, as a user's shell gives it. A program is run to its end (run_words,
// run_shell) or talked to a line at a time through pipes (PipedProgram).

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace kelvasto_test {

struct Outcome {
    int status = -1;  // the exit status, or -1 if the program did not exit normally
    std::string out;
    std::string err;
};

// Environment changes: a name mapped to its new value, or to nullopt to unset it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

inline int exit_status(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

inline std::string read_file(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    return text;
}

inline int line_count(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Starts words[0] (a path) with the standard streams on the given descriptors; the
// descriptors themselves are closed in the child. Returns the child, or -1.
inline pid_t spawn(std::vector<std::string> words, const EnvironmentChanges& changes, int in, int out,
                   int err, const std::vector<int>& close_in_child = {}) {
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
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    std::vector<int> closed = close_in_child;
    closed.insert(closed.end(), {in, out, err});
    std::sort(closed.begin(), closed.end());
    closed.erase(std::unique(closed.begin(), closed.end()), closed.end());
    for (int fd : closed) {
        if (fd > STDERR_FILENO) posix_spawn_file_actions_addclose(&actions, fd);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) child = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Runs the words to their end with standard input from /dev/null. Output goes to
// temporary files, so a long stderr cannot block the child.
inline Outcome run_words(const std::vector<std::string>& words, const EnvironmentChanges& changes = {}) {
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Outcome outcome;
    const pid_t child = spawn(words, changes, nothing, ::fileno(out), ::fileno(err));
    if (child > 0) {
        int raw = 0;
        ::waitpid(child, &raw, 0);
        outcome.status = exit_status(raw);
    }
    ::close(nothing);
    outcome.out = read_file(out);
    outcome.err = read_file(err);
    std::fclose(out);
    std::fclose(err);
    return outcome;
}

// Runs a shell command line; stdout_target, when given, redirects its standard output
// elsewhere (">/dev/full", ">&-").
inline Outcome run_shell(const std::string& command_line, const std::string& stdout_target = "") {
    return run_words({"/bin/sh", "-c", command_line + " " + stdout_target});
}

// A program with a pipe on its standard input and one on its standard output, so
// that a test can talk to it a line at a time, as a user at a terminal or a program
// at the other end of a pipe does. Every wait has a deadline, so a program that
// stops answering fails the test instead of hanging it.
class PipedProgram {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kPatience{10};

    explicit PipedProgram(const std::vector<std::string>& words) {
        // A write to a program that has gone must fail here, not end the test.
        pipe_signal_ = std::signal(SIGPIPE, SIG_IGN);
        int input[2], output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0) return;
        err_ = std::tmpfile();
        child_ = spawn(words, {}, input[0], output[1], ::fileno(err_), {input[1], output[0]});
        ::close(input[0]);
        ::close(output[1]);
        in_ = input[1];
        out_ = output[0];
    }

    PipedProgram(const PipedProgram&) = delete;
    PipedProgram& operator=(const PipedProgram&) = delete;

    ~PipedProgram() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        close_input();
        if (out_ >= 0) ::close(out_);
        if (err_ != nullptr) std::fclose(err_);
        std::signal(SIGPIPE, pipe_signal_);
    }

    bool started() const { return child_ > 0; }

    // Writes the bytes to the program's standard input; false if it took them not all.
    bool write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(in_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    void close_input() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }

    // What the program writes on its standard output until it has written `size`
    // bytes, closed it, or the patience has run out.
    std::string read(std::size_t size) {
        std::string text;
        const auto deadline = Clock::now() + kPatience;
        char buffer[4096];
        while (text.size() < size && Clock::now() < deadline) {
            pollfd ready{out_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (::poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
            const ssize_t got = ::read(out_, buffer, std::min(sizeof buffer, size - text.size()));
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

    // The most memory the program has held so far, in kB (VmHWM), or -1 if unknown.
    long peak_memory_kb() const {
        std::ifstream status("/proc/" + std::to_string(child_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        }
        return -1;
    }

    // Closes the input and waits for the program to end, reading the rest of its
    // output: `out` is what it wrote on standard output after the last read, `err` all
    // it wrote on standard error, and the status -1 also if it did not end in time.
    Outcome finish() {
        close_input();
        Outcome ending;
        if (!started()) return ending;
        ending.out = read(std::string::npos);
        const auto deadline = Clock::now() + kPatience;
        int raw = 0;
        pid_t ended = 0;
        while ((ended = ::waitpid(child_, &raw, WNOHANG)) == 0 && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (ended == child_) {
            child_ = -1;
            ending.status = exit_status(raw);
        }
        ending.err = read_file(err_);
        return ending;
    }

private:
    pid_t child_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::FILE* err_ = nullptr;
    void (*pipe_signal_)(int) = SIG_DFL;
};

}  // namespace kelvasto_test
