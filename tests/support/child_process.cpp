/*
 * Runs a command as a child process with a temporary folder of its own and its standard output on
 * a pipe, which ReadLine reads. The exit status is kept after the first Wait, so Wait and Kill can
 * be called repeatedly, and the destructor kills a child that has not been waited for.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <system_error>

namespace {

std::string NameOf(std::string_view variable) {
    return std::string(variable.substr(0, variable.find('=')));
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, Log log,
                           const std::vector<std::string>& environment) {
    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::vector<std::string> variables = environment;
    variables.push_back("TMPDIR=" + temporary.Path().string());
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string name = NameOf(*inherited);
        // Variables given by the caller, and TMPDIR, win over inherited ones of the same name.
        if (std::ranges::none_of(variables, [&](const std::string& set) { return NameOf(set) == name; }))
            variables.emplace_back(*inherited);
    }
    // Pointers are taken only now, because adding to `variables` could move its strings.
    std::vector<char*> environmentOfChild;
    for (std::string& variable : variables) environmentOfChild.push_back(variable.data());
    environmentOfChild.push_back(nullptr);
    const std::string errorFile = (temporary.Path() / "standard-error").string();

    int ends[2];
    // Close-on-exec keeps the pipe's own ends out of the child; the duplicate made as its standard
    // output stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (log == Log::Dropped) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (log == Log::Kept) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0666);
    }
    const int failure = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environmentOfChild.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, ReadLine would never see the end of the output.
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

// Text after the last newline is not returned as a line.
std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) {
        if (c == '\n') return line;
        line += static_cast<char>(c);
    }
    return std::nullopt;
}

void ChildProcess::Kill() {
    // Once the child has been waited for, its id may belong to another process.
    if (!status) kill(id, SIGKILL);
    Wait();
}

std::string ChildProcess::ErrorLog() const {
    return ReadWholeFile(temporary.Path() / "standard-error");
}

int ChildProcess::Wait() {
    if (!status) {
        int report = 0;
        waitpid(id, &report, 0);
        // A child ended by a signal, as by Kill, gives -1.
        status = WIFEXITED(report) ? WEXITSTATUS(report) : -1;
    }
    return *status;
}
