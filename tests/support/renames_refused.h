// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the kelvasto executable in a process whose every rename fails, as on a file
// system that refuses one: the only way to make a save fail at its very last step,
// even for root, for whom permissions stop nothing.

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

namespace kelvasto_test {

// Every rename of this process and its children fails with EXDEV from now on.
inline bool refuse_renames() {
    const unsigned calls[] = {
#ifdef __NR_rename
        __NR_rename,
#endif
        __NR_renameat,
        __NR_renameat2,
    };
    const auto count = static_cast<unsigned char>(std::size(calls));
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    // Each match jumps over the rest of the matches and the allowing return.
    for (unsigned char i = 0; i < count; ++i) {
        filter.push_back(
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, calls[i], static_cast<unsigned char>(count - i), 0));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EXDEV));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The program's exit status (-1 if it did not exit, 127 if the filter could not be
// set), its stderr written to err_file.
inline int run_with_renames_refused(std::vector<std::string> arguments, const std::string& err_file) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err < 0 || ::dup2(err, STDERR_FILENO) < 0 || !refuse_renames()) ::_exit(127);
        arguments.insert(arguments.begin(), KELVASTO_EXECUTABLE);
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& word : arguments) argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int raw = 0;
    if (child < 0 || ::waitpid(child, &raw, 0) != child) return -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace kelvasto_test
