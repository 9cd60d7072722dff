#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "app/command_line.h"
#include "engine/storage/files.h"
#include "tests/playtest/playtest.h"

namespace {

using namespace playtest;

/// The failures that a file fault may make the game report, in whichever part of it.
const std::vector<std::string> kFileFailures{"cannot write ", "cannot sync ", "cannot rename ", "cannot remove ",
                                             "cannot make "};

constexpr const char* kStepNames[]{"Write", "Sync", "Rename", "Remove", "MakeFolder"};

/// For the tests of what survives a failing disk, variables that only this program reads:
///   PELLORY_FILE_FAULTS="FIRST[-[LAST]] kill|ERRNO" ends the process at the FIRST step that changes the disk, or
///     fails the steps FIRST to LAST (all from FIRST on when LAST is left out after the dash) with the errno;
///   PELLORY_LEAVE_AFTER_EACH_LEVEL=1 has the player leave the game and come back after each level, before it is
///     reported, which stores everything at once;
///   PELLORY_FILE_STEPS=FILE appends one line for each step to FILE: "NUMBER STEP PATH", then " kill" or " failed"
///     when the step was not let go; and FILE.stored holds what the last replacement of preferences.json that was
///     let go stored.
/// Returns whether faults were asked for.
bool SetFileFaultsFromEnvironment() {
    const char* faults = std::getenv("PELLORY_FILE_FAULTS");
    const char* steps = std::getenv("PELLORY_FILE_STEPS");
    if (!faults && !steps) return false;

    long first = 0, last = 0;
    int reason = 0;
    bool kills = false;
    if (faults) {
        const std::string text = faults;
        const std::size_t space = text.find(' ');
        const std::string range = text.substr(0, space), action = space == text.npos ? "" : text.substr(space + 1);
        const std::size_t dash = range.find('-');
        try {
            first = std::stol(range.substr(0, dash));
            last = dash == range.npos         ? first
                   : dash + 1 == range.size() ? std::numeric_limits<long>::max()
                                              : std::stol(range.substr(dash + 1));
            kills = action == "kill";
            reason = kills ? 0 : std::stoi(action);
        } catch (const std::logic_error&) {
            reason = -1;
        }
        if (first < 1 || last < first || (!kills && reason <= 0))
            throw app::UsageError(fmt::format("PELLORY_FILE_FAULTS={}: expected FIRST[-[LAST]] kill|ERRNO", faults));
    }
    const int diary = steps ? open(steps, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666) : -1;
    if (steps && diary < 0) throw std::system_error(errno, std::generic_category(), steps);

    static std::atomic<long> taken = 0;
    engine::SetFileFaults([=](engine::FileStep step, const std::filesystem::path& file) {
        const long number = ++taken;
        const bool hit = number >= first && number <= last;
        if (diary >= 0) {
            const std::string line =
                fmt::format("{} {} {}{}\n", number, kStepNames[static_cast<int>(step)], file.string(),
                            !hit    ? ""
                            : kills ? " kill"
                                    : " failed");
            if (write(diary, line.data(), line.size()) < 0) std::abort();
        }
        if (diary >= 0 && !hit && step == engine::FileStep::Rename && file.filename() == "preferences.json") {
            const std::string stored = engine::ReadFile(file.string() + ".tmp").value_or("");
            const std::string copy = std::string(steps) + ".stored";
            const int output = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (output < 0 || write(output, stored.data(), stored.size()) < 0) std::abort();
            close(output);
        }
        if (hit && kills) {
            std::raise(SIGKILL);
            std::abort();
        }
        return hit ? reason : 0;
    });
    return faults != nullptr;
}

void Print(const LevelReport& report) {
    fmt::print(R"({{"level":{},"mode":"{}","result":"{}","money":{},"seconds":{:.1f},"objects":{}}})"
               "\n",
               report.level, engine::NameOf(report.mode), report.won ? "won" : "lost", report.money, report.seconds,
               report.objects);
    std::fflush(stdout);
}

void PrintSummary(const Playtest& test) {
    std::vector<std::string> states;
    for (const GameState state : test.States()) states.push_back(fmt::format("\"{}\"", engine::NameOf(state)));
    fmt::print(R"({{"levels":{},"frames":{},"errors":{},"states":[{}],"hash":"{:016x}"}})"
               "\n",
               test.LevelsPassed(), engine::Time::FrameCount(), test.Errors(), fmt::join(states, ","), test.Hash());
}

int Run(int argc, char** argv) {
    Options options;
    int levels = 1;
    float linger = 0;
    std::string skill = "good";
    std::string ads = "claim";
    app::CommandLine commandLine("Plays Pellory without a window, by touches alone.");
    options.run.AddFlags(commandLine);
    commandLine.Add("--levels", levels, "Stop once this many more levels have been passed", 0, 1'000'000);
    commandLine.Add("--fps", options.framesPerSecond, "The stepped frame rate", 1, 1000);
    commandLine.AddChoice("--player", skill, {"good", "careless", "monkey"}, "How it plays");
    commandLine.AddChoice("--ads", ads, {"claim", "decline"}, "What it does with rewarded offers");
    commandLine.Add("--remote", options.remoteValues, "KEY=VALUE of the remote configuration; may be repeated");
    commandLine.Add("--shots", options.shotsFolder, "Write screenshots into this folder");
    commandLine.Add("--check", options.run.checkContent, "Reads and checks all the content before it plays");
    commandLine.Add("--linger", linger, "Keep running for this many real seconds after the last level", 0, 3600);
    if (!commandLine.Parse(argc, argv)) return EXIT_SUCCESS;
    options.temperament = {*engine::EnumFromName<Skill>(skill), ads == "claim"};
    if (SetFileFaultsFromEnvironment()) options.expectedErrors = kFileFailures;

    Playtest test(options);
    // Leaving stores everything, so a level that is reported is on the disk.
    if (std::getenv("PELLORY_LEAVE_AFTER_EACH_LEVEL"))
        test.LevelPassed.Subscribe(&test, [&](const LevelReport&) { test.LeaveAndReturn(); });
    test.LevelPassed.Subscribe(&test, Print);
    try {
        while (test.LevelsPassed() < levels) test.Step();
        test.Linger(linger);
    } catch (const std::exception&) {
        PrintSummary(test);
        throw;
    }
    PrintSummary(test);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram([&] { return Run(argc, argv); });
}
