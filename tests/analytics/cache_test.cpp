#include <fmt/format.h>

#include "engine/crypto/crypto.h"
#include "tests/analytics/client_run.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using Vornic::Quenfel::Json;
using Vornic::Quenfel::Caching::FileSystemEventCacher;

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

class EventCache : public testing::Test {
protected:
    using Numbers = std::vector<int>;

    static std::string Line(int number) {
        return engine::PassPhraseCipher(kPassPhrase).Encrypt(Json{{"n", number}}.dump()) + "\n";
    }
    FileSystemEventCacher Open() const { return {run.DataFolder(), kPassPhrase}; }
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
    cache.CacheEvent({{"n", 4}});

    const std::vector<Json> failed{batches.at(0)->Events().at(1)};
    cache.OnTrackResult(false, *batches[0], &failed);
    EXPECT_EQ(ReadWholeFile(file), Line(2) + "\n");
    EXPECT_THAT(Batches(Open()), ElementsAre(Numbers{2}, Numbers{4}));

    cache.OnTrackResult(true, *batches[0], nullptr);
    EXPECT_THAT(Batches(std::move(cache)), ElementsAre(Numbers{4}));
}

TEST_F(EventCache, DamagedLinesAreSkippedAndEmptyOrHiddenFilesRemoved) {
    WriteWholeFile(folder / "events_100.dat", Line(3));
    WriteWholeFile(folder / "events_99.dat", Line(1) + "not a line\n" + Line(9).substr(4) + "\n" + Line(2));
    WriteWholeFile(folder / "events_101.dat", "\n");
    WriteWholeFile(folder / "events_102.dat", "garbage\n");
    WriteWholeFile(folder / ".events_100.dat", Line(3));  // the draft of a rewrite that a kill cut short

    EXPECT_THAT(Batches(Open()), ElementsAre(Numbers{1, 2}, Numbers{3}, Numbers{}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 3);
}

TEST_F(EventCache, AFailedAppendIsLoggedAndLaterOnesWork) {
    FileSystemEventCacher cache = Open();
    fs::remove_all(folder);
    WriteWholeFile(folder, "a file in the folder's place");
    ExpectLoggedError("Couldn't cache event");
    cache.CacheEvent({{"n", 1}});

    fs::remove(folder);
    cache.CacheEvent({{"n", 2}});

    EXPECT_THAT(Batches(std::move(cache)), ElementsAre(Numbers{2}));
}

TEST_F(EventCache, ALineIsWhatOpensslReadsAndWrites) {
    const std::string openssl = "openssl enc -des-ede -a -A -K " + engine::ToHex(engine::Md5(kPassPhrase));
    Open().CacheEvent({{"n", 1}});

    const std::string command =
        fmt::format("tail -c +4 '{0}' | {1} -d | tr 1 2 | {1} >> '{0}.copy'", OnlyFile().string(), openssl);
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_THAT(Batches(Open()), ElementsAre(Numbers{1}, Numbers{2}));
}
