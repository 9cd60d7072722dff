#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// Another program, whose standard output is read. It never outlives this object.
class ChildProcess {
public:
    /// What becomes of its standard error.
    enum class Log { Shown, Dropped };

    /// The first word is looked for on the PATH.
    explicit ChildProcess(const std::vector<std::string>& command, Log log = Log::Shown);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return id; }
    /// Waits for it. Nothing once the output has ended.
    std::optional<std::string> ReadLine();
    /// Without warning, as a power cut would.
    void Kill();
    /// Its exit status; -1 when a signal ended it.
    int Wait();

private:
    pid_t id = 0;
    std::FILE* output = nullptr;
    std::optional<int> status;
};
