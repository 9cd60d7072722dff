/*
 * Drives the event cache through its calls and checks the outcome in what a fresh cacher reads
 * back and in the raw bytes on disk. The fixture owns the run whose data folder the cache lives
 * in. A test caches events or writes files there by hand, then reduces each batch to a list of the
 * numbers its events carry, so an expected list shows which events survived, in what order and in
 * which file.
 */
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "engine/storage/files.h"
#include "engine/time/date_time.h"
#include "tests/analytics/client_run.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using Vornic::Quenfel::Json;
using Vornic::Quenfel::Caching::FileSystemEventCacher;

namespace {

// The UTF-8 byte order mark. A file that the cacher starts by appending begins with it; one that
// it rewrites after a failed send does not.
constexpr std::string_view kMark = "\xEF\xBB\xBF";

class EventCache : public testing::Test {
protected:
    using Numbers = std::vector<int>;

    // The bytes that an event takes in a file. Comparing them with a file works because the cipher
    // gives the same text for the same input.
    static std::string Line(int number) {
        return engine::PassPhraseCipher(kPassPhrase).Encrypt(Json{{"n", number}}.dump()) + "\n";
    }
    FileSystemEventCacher Open() const { return {run.DataFolder(), kPassPhrase}; }
    // Needs a folder with exactly one file: the order of a directory listing is unspecified, and
    // an empty folder gives an iterator that must not be dereferenced.
    fs::path OnlyFile() const { return *fs::directory_iterator(folder); }

    static std::vector<Numbers> Batches(FileSystemEventCacher&& cache) {
        std::vector<Numbers> batches;
        for (const auto& batch : cache.GetEvents({})) {
            batches.emplace_back();
            for (const Json& event : batch->Events()) batches.back().push_back(event["n"]);
        }
        return batches;
    }

    TestRun run;
    fs::path folder = run.DataFolder() / "QuenfelCache/Events";
};

}  // namespace

TEST_F(EventCache, AFileHoldsOneMoreThanTheMaximumAndNoTwoShareAName) {
    for (int launch = 0; launch < 2; ++launch) {
        FileSystemEventCacher cache = Open();
        // A maximum of 2 lets a file take 3 events, so 4 events fill one file and start a second.
        // The next launch starts a file of its own rather than adding to the one that holds 4.
        cache.SetMaxEventCountInFile(2);
        for (int n = 1; n <= 4; ++n) cache.CacheEvent({{"n", launch * 10 + n}});
    }
    EXPECT_THAT(Batches(Open()), ElementsAre(Numbers{1, 2, 3}, Numbers{4}, Numbers{11, 12, 13}, Numbers{14}));
}

TEST_F(EventCache, AResultTouchesOnlyTheEventsThatWereRead) {
    FileSystemEventCacher cache = Open();
    for (const int n : {1, 2, 3}) cache.CacheEvent({{"n", n}});
    const fs::path file = OnlyFile();
    EXPECT_EQ(ReadWholeFile(file), std::string(kMark) + Line(1) + Line(2) + Line(3));
    const auto batches = cache.GetEvents({});
    // Cached after the read, so it must go to another file: the results reported below rewrite or
    // remove the one that was read.
    cache.CacheEvent({{"n", 4}});

    const std::vector<Json> failed{batches.at(0)->Events().at(1)};
    cache.OnTrackResult(false, *batches[0], &failed);
    // Event 2 alone is left, with no mark and with a blank line at the end, which the next read
    // passes over.
    EXPECT_EQ(ReadWholeFile(file), Line(2) + "\n");
    EXPECT_THAT(Batches(Open()), ElementsAre(Numbers{2}, Numbers{4}));

    cache.OnTrackResult(true, *batches[0], nullptr);
    EXPECT_THAT(Batches(std::move(cache)), ElementsAre(Numbers{4}));
}

TEST_F(EventCache, DamagedLinesAreSkippedWithOneLineForEachFileAndEmptyOrHiddenFilesRemoved) {
    Vornic::Quenfel::QuenfelLogs::SetLogLevel(Vornic::Quenfel::LogLevel::Warning);
    WriteWholeFile(folder / "events_100.dat", Line(3));
    // Counts as four lines, since the blank one is left out. Event 9 takes 12 base64 characters;
    // without the first 4, the rest decodes to 5 bytes, which is no whole 8-byte cipher block.
    WriteWholeFile(folder / "events_99.dat", Line(1) + "not a line\n" + Line(9).substr(4) + "\n" + Line(2));
    WriteWholeFile(folder / "events_101.dat", "\n");
    WriteWholeFile(folder / "events_102.dat", "garbage\n");
    WriteWholeFile(folder / ".events_100.dat", Line(3));  // the draft of a rewrite that a kill cut short

    // File 99 comes before 100 because the numbers in the names are compared, not their text. The
    // file of garbage still gives a batch, an empty one.
    EXPECT_THAT(Batches(Open()), ElementsAre(Numbers{1, 2}, Numbers{3}, Numbers{}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 3);
    EXPECT_EQ(CountLogged("Error when reading event"), 2);
    EXPECT_EQ(CountLogged("Skipping event... (2 of 4 lines of 'events_99.dat')"), 1);
    EXPECT_EQ(CountLogged("Skipping event... (1 of 1 lines of 'events_102.dat')"), 1);
}

TEST_F(EventCache, AFileRewrittenAfterAFailedSendKeepsItsPlaceBeforeNewerOnes) {
    WriteWholeFile(folder / "events_99.dat", Line(1));
    WriteWholeFile(folder / "events_100.dat", Line(2));
    FileSystemEventCacher cache = Open();
    const auto batches = cache.GetEvents({});
    cache.OnTrackResult(false, *batches.at(0), &batches[0]->Events());  // the older file is now the last written
    EXPECT_THAT(Batches(Open()), ElementsAre(Numbers{1}, Numbers{2}));
}

TEST_F(EventCache, AStopEndsTheReadingOfAFileAtOnceAndLeavesItAsItIs) {
    Vornic::Quenfel::QuenfelLogs::SetLogLevel(Vornic::Quenfel::LogLevel::Info);
    std::string junk;
    for (int n = 0; n < 100'000; ++n) junk += "a line that is not an event\n";
    WriteWholeFile(folder / "events_1.dat", junk);
    FileSystemEventCacher cache = Open();

    std::stop_source quitting;
    // Asks for the stop from within the read, at the line logged when the file is found, so the
    // test depends on no timing. That line needs the Info level set above.
    const engine::LogListener quitsOnceReadingBegins([&](engine::LogLevel, std::string_view line) {
        if (line.find("Found 'events_1.dat' File") != line.npos) quitting.request_stop();
    });
    EXPECT_THAT(cache.GetEvents(quitting.get_token()), testing::IsEmpty());
    EXPECT_EQ(CountLogged("Error when reading event"), 0);
    EXPECT_EQ(ReadWholeFile(folder / "events_1.dat"), junk);
}

TEST_F(EventCache, WhatStandsWhereTheCacheGoesIsSetAsideOnceAndNoEventIsLost) {
    // Puts a folder where a file is due, or a file where a folder is due. The inner folder keeps
    // the obstacle from being empty, so a plain remove would not clear it.
    const auto inTheWay = [](const fs::path& place) {
        fs::remove_all(place);
        if (place.extension() == ".dat") {
            fs::create_directories(place / "inside");
        } else {
            WriteWholeFile(place, "in the way");
        }
    };
    const auto nextFiles = [](const fs::path& events) {
        const std::int64_t now =
            std::chrono::floor<std::chrono::seconds>(engine::DateTime::UtcNow().SinceUnixEpoch()).count();
        std::vector<fs::path> files;
        for (std::int64_t n = now; n < now + 3; ++n) files.push_back(events / fmt::format("events_{}.dat", n));
        return files;
    };
    enum When { AtStart, InTheRun };
    struct Case {
        const char* name;
        When when;
        std::function<std::vector<fs::path>(const fs::path& events)> places;
    };
    const Case cases[] = {
        {"the cache folder is a file", AtStart,
         [](const fs::path& events) { return std::vector{events.parent_path()}; }},
        {"the events folder is a file", AtStart, [](const fs::path& events) { return std::vector{events}; }},
        {"folders where the next files go", AtStart, nextFiles},
        {"the cache folder becomes a file", InTheRun,
         [](const fs::path& events) { return std::vector{events.parent_path()}; }},
        {"the events folder becomes a file", InTheRun, [](const fs::path& events) { return std::vector{events}; }},
    };
    for (const auto& [name, when, places] : cases) {
        SCOPED_TRACE(name);
        Vornic::Quenfel::QuenfelLogs::SetLogLevel(Vornic::Quenfel::LogLevel::Warning);
        fs::remove_all(run.DataFolder());
        const fs::path events = folder;
        const int warnings = CountLogged("was in the way of the event cache");
        const std::vector<fs::path> obstacles = places(events);
        if (when == AtStart)
            for (const fs::path& place : obstacles) inTheWay(place);
        FileSystemEventCacher cache = Open();
        // Gives each event a file of its own, so that the four events run into all three blocked
        // names.
        cache.SetMaxEventCountInFile(0);
        cache.CacheEvent({{"n", 1}});
        if (when == InTheRun)
            for (const fs::path& place : obstacles) inTheWay(place);
        for (const int n : {2, 3, 4}) cache.CacheEvent({{"n", n}});

        // An event cached before the folder was replaced went with it.
        const std::vector<Numbers> all{{1}, {2}, {3}, {4}};
        EXPECT_EQ(Batches(std::move(cache)), std::vector(all.begin() + (when == AtStart ? 0 : 1), all.end()));
        EXPECT_EQ(CountLogged("was in the way of the event cache"), warnings + std::ssize(obstacles));
        for (const fs::path& place : obstacles) EXPECT_TRUE(fs::exists(place.string() + ".damaged")) << place;
    }
}

TEST_F(EventCache, AFailedAppendIsLoggedAndLaterOnesWork) {
    FileSystemEventCacher cache = Open();
    cache.CacheEvent({{"n", 1}});
    // Makes writes fail as on a full disk and keeps the former faults to put back. Event 3 then
    // lands in a new file, hence its separate batch.
    const engine::FileFaults none = engine::SetFileFaults(
        [](engine::FileStep step, const fs::path&) { return step == engine::FileStep::Write ? ENOSPC : 0; });
    ExpectLoggedError("Couldn't cache event");
    cache.CacheEvent({{"n", 2}});

    engine::SetFileFaults(none);
    cache.CacheEvent({{"n", 3}});

    EXPECT_THAT(Batches(std::move(cache)), ElementsAre(Numbers{1}, Numbers{3}));
}

TEST_F(EventCache, ALineIsWhatOpensslReadsAndWrites) {
    const std::string openssl = "openssl enc -des-ede -a -A -K " + engine::ToHex(engine::Md5(kPassPhrase));
    Open().CacheEvent({{"n", 1}});

    // Skips the three bytes of the mark, decrypts the line, turns event 1 into event 2 and
    // encrypts that into a second file, which has neither mark nor line end and must be read all
    // the same.
    const std::string command =
        fmt::format("tail -c +4 '{0}' | {1} -d | tr 1 2 | {1} >> '{0}.copy'", OnlyFile().string(), openssl);
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_THAT(Batches(Open()), ElementsAre(Numbers{1}, Numbers{2}));
}
