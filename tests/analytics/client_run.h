/*
 * Starts a test run with the analytics client registered and given user data, and reads back what
 * the client has cached. Tests send events through the client, then look at the files on disk with
 * a separate cacher.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <utility>

#include "analytics/caching/file_system_event_cacher.h"
#include "analytics/core/quenfel.h"
#include "analytics/register_types.h"
#include "marketing/core/register_types.h"
#include "tests/support/test_run.h"

// Has to be the phrase that the client encrypts its cache with, since CachedEvents decrypts the
// client's files with it.
inline constexpr const char* kPassPhrase = "Qe7]kT#x4Lm-9Rv&Z";

/// What the cache folder holds, oldest first.
inline std::vector<Vornic::Quenfel::Json> CachedEvents(const std::filesystem::path& dataFolder) {
    std::vector<Vornic::Quenfel::Json> events;
    // Reports no result for the batches, so the events stay in the cache and can be read again.
    for (const auto& batch : Vornic::Quenfel::Caching::FileSystemEventCacher(dataFolder, kPassPhrase).GetEvents({})) {
        events.insert(events.end(), batch->Events().begin(), batch->Events().end());
    }
    return events;
}

/// A run with the analytics client on and ready to take events, for a player at level 7.
class ClientRun : public TestRun {
public:
    using Quenfel = Vornic::Quenfel::Core::Quenfel;

    explicit ClientRun(std::string settings = R"({"MarketingSettings": {"isActiveQuenfel": true}})",
                       std::string preferences = "", std::function<void(TestRun&)> beforeStart = {})
        : TestRun({.registerTypes = RegisterTypes,
                   .settings = std::move(settings),
                   .beforeStart = std::move(beforeStart),
                   .preferences = std::move(preferences)}) {
        Prepare();
    }

    void Relaunch() {
        Restart();
        Prepare();
    }

    /// Gives what the client's callback says.
    bool Connect() {
        // Stays empty until the callback comes, which tells "no answer yet" from an answer of
        // false.
        std::optional<bool> success;
        Quenfel::Initialize([&](bool result) { success = result; });
        EXPECT_TRUE(StepUntilInRealTime([&] { return success.has_value(); }));
        return success.value_or(false);
    }

    std::filesystem::path CacheFolder() const { return DataFolder() / "QuenfelCache/Events"; }
    // Looks at files, not events: a file with damaged lines alone still counts. Throws if the
    // folder does not exist.
    bool CacheIsEmpty() const { return std::filesystem::is_empty(CacheFolder()); }

    std::vector<Vornic::Quenfel::Json> Cached() const { return CachedEvents(DataFolder()); }

private:
    static void RegisterTypes(engine::Registry& registry) {
        marketing::RegisterTypes(registry);
        Vornic::Quenfel::RegisterTypes(registry);
    }

    // Runs after each start, because an event sent without user data is dropped.
    void Prepare() {
        using namespace Vornic::Quenfel::Events::Data;
        Quenfel::SetUserData(std::make_shared<HyperCasualUserData>(7), std::make_shared<HyperCasualLiteUserData>(7));
        Step();
    }
};
