#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

/// Another program, whose standard output is read. It never outlives this object, nor does what it leaves in its
/// temporary folder, which is its own.
class ChildProcess {
public:
    /// What becomes of its standard error. Kept, it can be read with ErrorLog.
    enum class Log { Shown, Dropped, Kept };

    /// The first word is looked for on the PATH. `environment` adds or replaces variables, each NAME=VALUE.
    explicit ChildProcess(const std::vector<std::string>& command, Log log = Log::Shown,
                          const std::vector<std::string>& environment = {});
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
    /// What it wrote to its standard error so far, when that is kept.
    std::string ErrorLog() const;

private:
    TempFolder temporary;
    pid_t id = 0;
    std::FILE* output = nullptr;
    std::optional<int> status;
};
