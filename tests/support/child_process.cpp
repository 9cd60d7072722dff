#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

ChildProcess::ChildProcess(const std::vector<std::string>& command, Log log) {
    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (log == Log::Dropped) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::system_error(failure, std::generic_category(), command.front());
    }
    output = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    Kill();
    std::fclose(output);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) {
        if (c == '\n') return line;
        line += static_cast<char>(c);
    }
    return std::nullopt;
}

void ChildProcess::Kill() {
    if (!status) kill(id, SIGKILL);
    Wait();
}

int ChildProcess::Wait() {
    if (!status) {
        int report = 0;
        waitpid(id, &report, 0);
        status = WIFEXITED(report) ? WEXITSTATUS(report) : -1;
    }
    return *status;
}
