/*
 * Puts the preference functions and the store beneath them through restarts, pauses, damaged
 * files, failed writes and killed processes, then checks what can still be read. Tests that stay
 * in one process use a TestRun, whose data folder outlives Quit and Restart, so a file can be
 * spoiled between two runs. Where a process has to die, a forked child works on a TempFolder and
 * the parent loads what is left. The values live in preferences.json, with a .bak copy beside it,
 * .tmp drafts while writing and .damaged files for what was set aside.
 */
#include "engine/storage/preferences.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "tests/support/test_run.h"

namespace engine {
namespace {

using namespace Preferences;
using testing::HasSubstr;

// Two tests poll this before the first write, so they count on a missing file reading as empty
// text.
std::string Stored(const TestRun& run) {
    return ReadWholeFile(run.DataFolder() / "preferences.json");
}

TEST(Preferences, KeepTheirValuesAndTypesOverARestart) {
    TestRun run;
    // The next call reuses the name with another type, and the last one wins: GetString then finds
    // no text and gives its fallback.
    SetString("money", "replaced by another type");
    SetInt("money", std::numeric_limits<int>::min());
    // A whole number set as a float must stay a float in the file, so reading it as an int gives
    // -1 and not 2.
    SetFloat("whole", 2);
    SetFloat("huge", 1e20f);
    // JSON has no infinity, so the check after the restart asks just for a float above 1e38.
    SetFloat("endless", INFINITY);
    SetString("text", "\"é\"\n\\");
    // A lone 0xFF byte is not valid UTF-8 and comes back as the replacement character U+FFFD.
    SetString("stray", "a\xFF");
    SetInt("gone", 1);
    Delete("gone");

    run.Restart();

    EXPECT_EQ(GetInt("money"), std::numeric_limits<int>::min());
    EXPECT_EQ(GetString("money", "fallback"), "fallback");
    EXPECT_EQ(GetFloat("whole"), 2);
    EXPECT_EQ(GetInt("whole", -1), -1);
    EXPECT_EQ(GetFloat("huge"), 1e20f);
    EXPECT_GT(GetFloat("endless"), 1e38f);
    EXPECT_EQ(GetString("text"), "\"é\"\n\\");
    EXPECT_EQ(GetString("stray"), "a\uFFFD");
    EXPECT_FALSE(Has("gone"));

    DeleteAll();
    run.Restart();
    EXPECT_FALSE(Has("money"));
}

TEST(Preferences, ReachTheFileUnaskedAndAtOnceOnPause) {
    TestRun run;
    SetInt("first", 1);
    // Nothing pauses or quits here, so stepping alone must bring the value to the file.
    EXPECT_TRUE(run.StepUntilInRealTime([&] { return Stored(run).find("first") != std::string::npos; }));

    SetInt("second", 2);
    // No step follows before the read, so the pause itself has to finish the write.
    run.engine->SetPaused(true);
    EXPECT_THAT(Stored(run), HasSubstr("second"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    TestRun run;
    SetInt("money", 340);
    ExpectLoggedError("preferences.json is damaged");
    // An object cut short, an empty file, bytes that are not text, and valid JSON whose value is a
    // list.
    const std::pair<const char*, std::string> cases[] = {{"damaged", R"({"money": 3)"},
                                                         {"damaged-2", ""},
                                                         {"damaged-3", "\x01\xFF"},
                                                         {"damaged-4", R"({"money": [1]})"}};
    for (const auto& [ending, damage] : cases) {
        // The engine has to quit first, or it could write over the damage. Each restart takes 340
        // from the copy, which must survive for the next round.
        run.Quit();
        WriteWholeFile(run.DataFolder() / "preferences.json", damage);
        run.Restart();
        EXPECT_EQ(GetInt("money"), 340);
    }
    run.Quit();

    EXPECT_EQ(CountLogged("is damaged"), 4);
    EXPECT_THAT(Stored(run), HasSubstr("340"));
    // The numbered endings keep a later damaged file from replacing an earlier one.
    for (const auto& [ending, damage] : cases) {
        EXPECT_EQ(ReadWholeFile(run.DataFolder() / (std::string("preferences.json.") + ending)), damage);
    }
}

TEST(Preferences, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    TestRun run({.preferences = R"({"money": 1})"});
    // A pause stores what is waiting, so no older write is left when the obstacle appears.
    run.engine->SetPaused(true);
    run.engine->SetPaused(false);
    const auto obstacle = run.DataFolder() / "preferences.json.tmp";
    // A folder in the draft's place cannot be opened for writing, so the write fails before
    // preferences.json is touched.
    std::filesystem::create_directory(obstacle);
    ExpectLoggedError("could not be stored");

    SetInt("money", 22);
    run.engine->SetPaused(true);
    EXPECT_THAT(Stored(run), HasSubstr(R"("money": 1)"));

    std::filesystem::remove(obstacle);
    // No value is set again and the engine is still paused; the retry has to come from the steps.
    EXPECT_TRUE(run.StepUntilInRealTime([&] { return Stored(run).find("22") != std::string::npos; }));
}

TEST(Preferences, ARepairThatCannotBeWrittenLosesNothing) {
    TestRun run({.preferences = R"({"money": 340})"});
    run.Quit();
    WriteWholeFile(run.DataFolder() / "preferences.json", "{");
    // With both drafts blocked, neither the file nor its copy can be rewritten.
    for (const char* draft : {"preferences.json.tmp", "preferences.json.bak.tmp"}) {
        std::filesystem::create_directory(run.DataFolder() / draft);
    }
    ExpectLoggedError("is damaged");
    ExpectLoggedError("could not be stored");

    run.Restart();
    // The second start shows that the first failed repair left the good copy readable.
    run.Restart();
    EXPECT_EQ(GetInt("money"), 340);
}

TEST(Preferences, ADamagedOrBlockedCopyIsSetAsideAndStoringGoesOn) {
    for (const bool isFolder : {false, true}) {
        TestRun run;
        const std::filesystem::path folder = run.DataFolder();
        run.Quit();
        WriteWholeFile(folder / "preferences.json", "{");
        if (isFolder) {
            // The child x makes the folder non-empty, so a plain remove cannot clear it away.
            std::filesystem::create_directories(folder / "preferences.json.bak/x");
        } else {
            WriteWholeFile(folder / "preferences.json.bak", "junk");
        }
        ExpectLoggedError("preferences.json is damaged");
        ExpectLoggedError("preferences.json.bak is damaged");

        run.Restart();
        SetInt("money", 12);
        run.Restart();

        EXPECT_EQ(GetInt("money"), 12);
        EXPECT_EQ(ReadWholeFile(folder / "preferences.json.damaged"), "{");
        // A folder reads as empty text here, as a missing file would, so its existence is checked
        // separately.
        EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json.bak.damaged"));
        EXPECT_EQ(ReadWholeFile(folder / "preferences.json.bak.damaged"), isFolder ? "" : "junk");
        EXPECT_THAT(ReadWholeFile(folder / "preferences.json.bak"), HasSubstr(R"("money": 12)"));
    }
}

TEST(Preferences, AValueOfTheWrongKindIsReportedOnceAndTheFileKeptAsFound) {
    for (const char* stored : {R"("12")", "1.5", R"("garbage")", "1e308"}) {
        SCOPED_TRACE(stored);
        const std::string found = fmt::format(R"({{"count": {}, "money": 5}})", stored);
        TestRun run({.preferences = found});
        // The same key is reported in every round, so the count is taken as a difference.
        const int warnings = CountLogged("\"count\"");
        EXPECT_EQ(GetInt("count", 3), 3);
        EXPECT_EQ(GetInt("count", 3), 3);
        EXPECT_EQ(CountLogged("\"count\""), warnings + 1);

        SetInt("money", 6);
        run.Restart();
        // Changing another value rewrites the file, so the text as found must be set aside first.
        EXPECT_EQ(ReadWholeFile(run.DataFolder() / "preferences.json.damaged"), found);
        EXPECT_EQ(GetInt("money"), 6);
    }
}

/// Opens the folder and stores its values again, with the process ending at the step'th change of the disk.
[[noreturn]] void StoreUntilStep(const std::filesystem::path& folder, int step) {
    int taken = 0;
    SetFileFaults([&](FileStep, const std::filesystem::path&) {
        // SIGKILL cannot be caught: no destructor runs and nothing more is written, much as in a
        // real crash.
        if (++taken == step) std::raise(SIGKILL);
        return 0;
    });
    PreferenceStore store;
    store.Open(folder);
    store.Flush();
    // Leaves without the exit handlers the child inherited from the test process. Getting here
    // means that the step'th change was not reached.
    _exit(taken < step ? 3 : 0);
}

TEST(Preferences, ARepairKilledAtAnyStepLosesNothing) {
    // Allowed, not expected: whether the parent still finds damage depends on how far the child
    // came.
    AllowLoggedError("is damaged");
    const TempFolder folder;
    const std::string good = R"({"money": 340})";
    // Each round kills the child one disk change later, starting again from a cut-off file and a
    // good copy.
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        WriteWholeFile(folder.Path() / "preferences.json", "{\"money\": 3");
        WriteWholeFile(folder.Path() / "preferences.json.bak", good);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) StoreUntilStep(folder.Path(), step);
        int status = 0;
        waitpid(child, &status, 0);

        const PreferenceValues values = PreferenceFile(folder.Path()).Load();
        EXPECT_EQ(values.contains("money") ? std::get<int>(values.at("money")) : 0, 340);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename() != "preferences.json.bak") std::filesystem::remove(entry.path());
        }
        // A child that exited by itself had fewer changes to make than step, so every point has
        // been tried. The limit below stops a repair that goes on without end.
        if (WIFEXITED(status)) break;
        ASSERT_LT(step, 20);
    }
}

TEST(Preferences, AFolderServesOneRunAtATime) {
    TestRun run;
    EXPECT_THROW(PreferenceStore().Open(run.DataFolder()), std::runtime_error);
    run.Quit();
    EXPECT_NO_THROW(PreferenceStore().Open(run.DataFolder()));
}

/// Moves a coin from one preference to another on each frame. Reports its first write down the pipe.
[[noreturn]] void PayUntilKilled(const std::filesystem::path& folder, int pipeEnd) {
    PreferenceStore store;
    store.Open(folder);
    for (int paid = 1;; ++paid) {
        // After each full frame money and paid add up to zero. The yield between the two edits
        // gives other threads a chance to run while they disagree.
        store.Edit("money") = -paid;
        std::this_thread::yield();
        store.Edit("paid") = paid;
        store.Flush();
        if (paid == 1 && write(pipeEnd, "!", 1) != 1) _exit(1);
    }
}

TEST(Preferences, AKilledProcessLeavesAFileWhoseValuesAgree) {
    const TempFolder folder;
    RandomGenerator random(7);
    for (int round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PayUntilKilled(folder.Path(), ends[1]);
        // With its own writing end closed, the parent's read returns 0 if the child dies early,
        // instead of waiting for good.
        close(ends[1]);
        char signal = 0;
        EXPECT_EQ(read(ends[0], &signal, 1), 1);
        close(ends[0]);
        // The fixed seed gives the same delays, under 10 ms, on each test run; they spread the
        // kill over different moments of the loop.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 10'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const PreferenceValues values = PreferenceFile(folder.Path()).Load();
        EXPECT_EQ(std::get<int>(values.at("money")), -std::get<int>(values.at("paid")));
    }
}

TEST(Preferences, TheFileNeverShowsHalfAFrame) {
    TestRun run;
    SetInt("money", 100);
    run.Step();
    // No step follows, so 55 belongs to an unfinished frame and the file must show 100. The loop
    // below just waits, up to 30 seconds, for the file to appear.
    SetInt("money", 55);

    for (int tries = 0; tries < 3000 && Stored(run).empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    EXPECT_THAT(Stored(run), HasSubstr(R"("money": 100)"));
}

}  // namespace
}  // namespace engine
