#include <fmt/format.h>

#include "app/command_line.h"
#include "tests/playtest/playtest.h"

namespace {

using namespace playtest;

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

    Playtest test(options);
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
