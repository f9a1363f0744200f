#pragma once

// The kelvasto executable with a pipe on its standard input and one on its standard
// output, so that a test can talk to it a line at a time, as a user at a terminal or
// a program at the other end of a pipe does. Every wait has a deadline, so a program
// that stops answering fails the test instead of hanging it.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace kelvasto_test {

class PipedProgram {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kPatience{10};

    explicit PipedProgram(const std::vector<std::string>& arguments) {
        // A write to a program that has gone must fail here, not end the test.
        pipe_signal_ = std::signal(SIGPIPE, SIG_IGN);
        int input[2], output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0) return;
        err_ = std::tmpfile();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ::fileno(err_), STDERR_FILENO);
        for (int fd : {input[0], input[1], output[0], output[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        // The program meets a closed pipe as a user's shell gives it: with SIGPIPE at its default.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t pipe_signal;
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

        std::vector<std::string> words{KELVASTO_EXECUTABLE};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&child_, argv[0], &actions, &attributes, argv.data(), environ) != 0) child_ = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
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

    struct Ending {
        int status = -1;  // the exit status, or -1 if it was killed or did not end in time
        std::string out;  // what it wrote on standard output after the last read
        std::string err;  // all it wrote on standard error
    };

    // Closes the input and waits for the program to end, reading the rest of its output.
    Ending finish() {
        close_input();
        Ending ending;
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
            ending.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        }
        std::rewind(err_);
        for (int c = std::getc(err_); c != EOF; c = std::getc(err_)) ending.err += static_cast<char>(c);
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
