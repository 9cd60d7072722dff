#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/playtest_program.h"
#include "tests/support/test_run.h"

using nlohmann::json;

// A short run that stores progress, pays into the rooms and caches events, played by `playtest` with one step that
// changes the disk failed, or the process ended there, for each step of the run in turn.
namespace {

constexpr int kShards = 6;
constexpr int kErrorIo = 5, kNoSpace = 28, kReadOnly = 30;

struct Step {
    long number = 0;
    std::string kind;
    std::filesystem::path file;
    std::string fault;  ///< "kill", "failed" or empty.
};

std::vector<Step> StepsIn(const std::filesystem::path& diary) {
    std::vector<Step> steps;
    std::istringstream lines(ReadWholeFile(diary));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Step step;
        std::string file;
        words >> step.number >> step.kind >> file >> step.fault;
        step.file = file;
        steps.push_back(step);
    }
    return steps;
}

/// What the next start reads: the file, or its copy when there is none.
json StoredIn(const std::filesystem::path& data) {
    std::string text = ReadWholeFile(data / "preferences.json");
    if (text.empty()) text = ReadWholeFile(data / "preferences.json.bak");
    return text.empty() ? json::object() : json::parse(text);
}

int LinesIn(const std::filesystem::path& file) {
    const std::string text = ReadWholeFile(file);
    return static_cast<int>(std::ranges::count(text, '\n'));
}

/// The events files that a run appended to, with how many appends each took, less those it removed or replaced.
std::map<std::filesystem::path, int> AppendedEvents(const std::vector<Step>& steps) {
    std::map<std::filesystem::path, int> appended;
    for (const Step& step : steps) {
        if (!step.fault.empty() || !step.file.filename().string().starts_with("events_")) continue;
        if (step.kind == "Write") ++appended[step.file];
        if (step.kind == "Remove" || step.kind == "Rename") appended.erase(step.file);
    }
    return appended;
}

/// One play of the short run in its own data folder.
struct ShortRun {
    explicit ShortRun(const std::filesystem::path& folder, const std::string& faults = "", int levels = 2)
        : data(folder / "data"), diary(folder / "steps") {
        if (!std::filesystem::exists(data)) WriteWholeFile(data / "preferences.json", R"({"Money": 900})");
        std::filesystem::remove(diary);
        std::vector<std::string> environment{"PELLORY_FILE_STEPS=" + diary.string(),
                                             "PELLORY_LEAVE_AFTER_EACH_LEVEL=1"};
        if (!faults.empty()) environment.push_back("PELLORY_FILE_FAULTS=" + faults);
        ChildProcess game(
            PlaytestCommand({"--data", data, "--levels", std::to_string(levels), "--settings",
                             SourceFolder() / "examples/local-services.json", "--ads", "decline", "--seed", "1"}),
            ChildProcess::Log::Kept, environment);
        while (const std::optional<std::string> line = game.ReadLine()) ++reports;
        status = game.Wait();
        log = game.ErrorLog();
        steps = StepsIn(diary);
    }

    bool Killed() const { return !steps.empty() && steps.back().fault == "kill"; }
    int Count(std::string_view text) const {
        int count = 0;
        for (std::size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
        return count;
    }
    /// What the last replacement of the file that was let go stored.
    json LastStored() const {
        const std::string text = ReadWholeFile(diary.string() + ".stored");
        return text.empty() ? json::object() : json::parse(text);
    }

    std::filesystem::path data, diary;
    int reports = 0;  ///< Lines on the standard output: one a level, then the summary.
    int status = -1;
    std::string log;
    std::vector<Step> steps;
};

/// The run without faults, once for each test program.
const ShortRun& Undisturbed() {
    static const TempFolder folder;
    static const ShortRun run(folder.Path());
    return run;
}

/// The next start succeeds, goes back on nothing, and still has or has sent every event appended before.
void ExpectTheNextStartToGoOn(const std::filesystem::path& folder, const json& before,
                              const std::map<std::filesystem::path, int>& appended) {
    const ShortRun next(folder, "", 1);
    EXPECT_EQ(next.status, 0) << next.log;
    const json after = StoredIn(next.data);
    EXPECT_GT(after.value("TotalLevelCount", 0), before.value("TotalLevelCount", 0));
    std::set<std::filesystem::path> sent;
    for (const Step& step : next.steps) {
        if (step.kind == "Remove" || step.kind == "Rename") sent.insert(step.file);
    }
    for (const auto& [file, count] : appended) {
        if (!sent.contains(file)) {
            EXPECT_GE(LinesIn(file), count) << file;
        }
    }
}

class FileFaults : public testing::TestWithParam<int> {
protected:
    /// The steps of this shard, with a few more for a run that takes more steps than the undisturbed one.
    std::vector<long> Steps() const {
        std::vector<long> numbers;
        const long last = static_cast<long>(Undisturbed().steps.size()) + 4;
        for (long number = 1 + GetParam(); number <= last; number += kShards) numbers.push_back(number);
        return numbers;
    }
};

}  // namespace

TEST(FileFaultsRun, StoresProgressPaysIntoTheRoomsAndCachesEvents) {
    const ShortRun& run = Undisturbed();
    ASSERT_EQ(run.status, 0) << run.log;
    const json stored = StoredIn(run.data);
    EXPECT_EQ(stored.value("TotalLevelCount", 0), 2);
    EXPECT_GT(PaidIntoRooms(stored), 0);
    EXPECT_FALSE(AppendedEvents(run.steps).empty());
    std::set<std::string> kinds;
    for (const Step& step : run.steps) kinds.insert(step.kind);
    EXPECT_THAT(kinds, testing::IsSupersetOf({"Write", "Sync", "Rename"}));
}

TEST_P(FileFaults, AKillAtAnyStepLosesNothingThatWasStored) {
    int kills = 0;
    for (const long number : Steps()) {
        SCOPED_TRACE(fmt::format("killed at step {}", number));
        const TempFolder folder;
        const ShortRun run(folder.Path(), fmt::format("{} kill", number));
        if (!run.Killed()) {
            EXPECT_EQ(run.status, 0) << run.log;
            continue;
        }
        ++kills;
        fmt::print("killed at step {}: {} {}\n", number, run.steps.back().kind,
                   run.steps.back().file.filename().string());
        const json stored = StoredIn(run.data);
        const json lastStored = run.LastStored().empty() ? json{{"Money", 900}} : run.LastStored();
        EXPECT_EQ(stored, lastStored);
        // A level is reported once it is stored.
        EXPECT_GE(stored.value("TotalLevelCount", 0), run.reports);
        EXPECT_GE(stored.value("Money", 0) + PaidIntoRooms(stored), 900);
        const std::map<std::filesystem::path, int> appended = AppendedEvents(run.steps);
        for (const auto& [file, count] : appended) EXPECT_GE(LinesIn(file), count) << file;
        ExpectTheNextStartToGoOn(folder.Path(), stored, appended);
    }
    fmt::print("{} kill points of steps {}\n", kills, fmt::join(Steps(), ","));
    EXPECT_GT(kills, 0);
}

TEST_P(FileFaults, AFailedStepIsReportedAndStoredAgain) {
    const json undisturbed = StoredIn(Undisturbed().data);
    int failures = 0;
    for (const long number : Steps()) {
        SCOPED_TRACE(fmt::format("step {} failed", number));
        const TempFolder folder;
        const ShortRun run(folder.Path(), fmt::format("{} {}", number, kErrorIo));
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(run.reports, 3);
        if (!run.steps.empty() && run.steps.size() >= static_cast<std::size_t>(number)) {
            const Step& failed = run.steps.at(static_cast<std::size_t>(number - 1));
            EXPECT_EQ(failed.fault, "failed");
            // The event cache's folder is made again before the first append, which would report a failure.
            if (failed.kind != "MakeFolder") {
                EXPECT_THAT(run.log, testing::HasSubstr("cannot "));
            }
            ++failures;
            fmt::print("failed step {}: {} {}\n", number, failed.kind, failed.file.filename().string());
        }
        const json stored = StoredIn(run.data);
        EXPECT_EQ(stored.value("TotalLevelCount", 0), 2);
        EXPECT_EQ(stored.value("Money", 0) + PaidIntoRooms(stored),
                  undisturbed.value("Money", 0) + PaidIntoRooms(undisturbed));
        const std::map<std::filesystem::path, int> appended = AppendedEvents(run.steps);
        for (const auto& [file, count] : appended) EXPECT_GE(LinesIn(file), count) << file;
        ExpectTheNextStartToGoOn(folder.Path(), stored, appended);
    }
    fmt::print("{} failure points of steps {}\n", failures, fmt::join(Steps(), ","));
    EXPECT_GT(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Shard, FileFaults, testing::Range(0, kShards));

TEST(FileFaultsRun, AFullOrReadOnlyDiskIsReportedOnceAndStoredOnAgainOnceItIsBack) {
    // The disk comes back soon after the first store of the preferences. A window of a fixed share of the steps would
    // make the test depend on the machine's speed: the preferences are also stored every second, so a run faster than
    // the undisturbed one takes fewer steps, and could have all its stores within the window.
    const std::vector<Step>& undisturbed = Undisturbed().steps;
    const auto firstStore =
        std::ranges::find_if(undisturbed, [](const Step& step) { return step.file.filename() == "preferences.json"; });
    ASSERT_NE(firstStore, undisturbed.end());
    const long last = std::min(firstStore->number + 2, static_cast<long>(undisturbed.size()) / 2);
    for (const int reason : {kNoSpace, kReadOnly}) {
        SCOPED_TRACE(std::strerror(reason));
        const TempFolder folder;
        const ShortRun run(folder.Path(), fmt::format("1-{} {}", last, reason));
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(run.reports, 3);
        const int preferences = run.Count("The preferences could not be stored");
        const int events = run.Count("Couldn't cache event");
        EXPECT_LE(preferences, 1) << run.log;
        EXPECT_LE(events, 1) << run.log;
        EXPECT_GE(preferences + events, 1) << run.log;
        EXPECT_EQ(StoredIn(run.data).value("TotalLevelCount", 0), 2);
        ExpectTheNextStartToGoOn(folder.Path(), StoredIn(run.data), AppendedEvents(run.steps));
    }
}
