/*
 * Carries each report to the platforms named in the settings. A report goes through `FanOut`,
 * which calls the platforms that have started and stores the call in the cacher of each that has
 * not. When a platform finishes its start, `PlatformStarted` replays its own cache, so a slow
 * service does not hold up a quick one. The constructor must fill the platform list before
 * `Initialize` runs, because the subscriptions made there keep references into it. User ids,
 * consent and pause changes skip the cache and go to every platform directly.
 */
#include "marketing/core/analytics/analytics_manager.h"

#include "marketing/core/platform_factory.h"
#include "marketing/core/utilities/text.h"

namespace Vornic::MarketingSDK::Core::Analytics {
namespace {

// These names reach the services as they stand, so a new spelling would begin a separate event or
// property there.
constexpr const char* FirstSessionEventName = "FirstSession";
constexpr const char* FirstSessionTimeUserPropertyKey = "FirstSessionTime";

/// "LoadRequested" gives " load requested".
std::string InWords(std::string_view name) {
    std::string words;
    for (char letter : name) {
        // The space goes before each capital, the first included, which is why the format in
        // `LogLineOf` has none before its placeholders.
        if (letter >= 'A' && letter <= 'Z') words += ' ';
        words += letter;
    }
    return Utilities::ToLower(words);
}

std::string LogLineOf(const AdReport& report) {
    // Rewarded with LoadRequested gives "Sending rewarded ad load requested event".
    const std::string line = fmt::format("Sending{} ad{} event", InWords(engine::NameOf(report.type)),
                                         InWords(engine::NameOf(report.moment)));
    if (report.moment != AdMoment::Impression) return line + ".";
    return fmt::format("{} with unitID: {} revenue: {} network: {}", line, report.adUnitID, report.info.Revenue,
                       report.info.NetworkName);
}

}  // namespace

void AnalyticsCacher::AddMethodToCache(std::string_view methodName, const Call& call) {
    // The earliest records win: with 8192 held, the next one is logged and dropped, and those
    // already held stay.
    if (_cacheDataList.size() < MaxRecordCount) {
        _cacheDataList.push_back(call);
        return;
    }
    SDKLog::Info(fmt::format("Max record count reached at {}, discarding analytic event for method : {}",
                             _cacheDataList.size(), methodName));
}

void AnalyticsCacher::ApplyCachedDataToPlatform(AnalyticsPlatformBase& platform) {
    SDKLog::Info(fmt::format("Applying cached data to analytics platform : {} with {} records.", platform.PlatformID(),
                             _cacheDataList.size()));
    // The list is emptied before the first call runs, so a record added during the replay goes to
    // a new list and cannot upset this loop.
    for (const Call& call : std::exchange(_cacheDataList, {})) call(platform);
}

AnalyticsManager::AnalyticsManager(engine::Component& monoHandler, Settings& sdkSettings)
    : ManagerBase(monoHandler, sdkSettings, ManagerInitializeTime::ConsentResult) {
    for (const std::string& typeName : settings.AnalyticsPlatformTypeName) {
        SDKLog::Info(fmt::format("Creating analytics platform with name {}.", typeName));
        // The order of the settings becomes the index that `PlatformAt` takes. The list grows only
        // here; growing it after `Initialize` could move its elements and leave the subscribed
        // references dangling.
        analyticsPlatforms.push_back({CreatePlatform<AnalyticsPlatformBase, Dummy::Analytics::DummyAnalyticsPlatform>(
            typeName, MonoHandler, settings)});
    }
    SDKLog::Info("Analytics Manager created.");
}

void AnalyticsManager::Initialize(bool dataSharable, bool isFirstSession, engine::DateTime) {
    SDKLog::Info("Initializing Analytics Manager.");
    // Set before any platform starts, since `PlatformStarted` reads it and may run while the loop
    // below is still going.
    _isFirstSession = isFirstSession;
    for (Destination& destination : analyticsPlatforms) {
        // Subscribed before the start, so that a platform which finishes inside its own
        // `Initialize` is not missed and its cache is replayed.
        destination.platform->OnInitializeFinished.Subscribe(this,
                                                             [this, &destination] { PlatformStarted(destination); });
        destination.platform->Initialize(dataSharable);
    }
}

void AnalyticsManager::PlatformStarted(Destination& destination) {
    AnalyticsPlatformBase& platform = *destination.platform;
    // The cached reports go first, so the service gets them ahead of the first session event.
    destination.cacher.ApplyCachedDataToPlatform(platform);
    if (!_isFirstSession) return;
    // Whole seconds of UTC at the moment this platform started, so two platforms may get slightly
    // different times.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(engine::DateTime::UtcNow().SinceUnixEpoch());
    // Sent to this platform alone. Through the manager's own method, each platform's start would
    // send the event to all the others again.
    platform.LogGenericEvent(FirstSessionEventName);
    platform.SetUserProperty(FirstSessionTimeUserPropertyKey, std::to_string(now.count()));
}

void AnalyticsManager::SetUserProperty(Text name, Text value) {
    // Cached calls keep their order, so a property set to "a" and then to "b" before the start
    // still ends as "b".
    FanOut(
        "SetUserProperty",
        [&] { return fmt::format("Setting user property with name-value '{}' : '{}' ", name, value); },
        &AnalyticsPlatformBase::SetUserProperty, name, value);
}

void AnalyticsManager::LogGenericEvent(Text key) {
    FanOut(
        "LogGenericEvent", [&] { return fmt::format("Sending generic log event with key '{}'", key); },
        &AnalyticsPlatformBase::LogGenericEvent, key);
}

void AnalyticsManager::LogGenericEventWithValue(Text key, float value, const std::optional<Parameters>& parameters) {
    FanOut(
        "LogGenericEventWithValue", [&] { return fmt::format("Sending generic valued log event with key '{}'", key); },
        &AnalyticsPlatformBase::LogGenericEventWithValue, key, value, parameters);
}

void AnalyticsManager::LogGenericEventWithParams(Text key, const Parameters& parameters) {
    FanOut(
        "LogGenericEventWithParams",
        [&] { return fmt::format("Sending generic parametered log event with key '{}'", key); },
        &AnalyticsPlatformBase::LogGenericEventWithParams, key, parameters);
}

void AnalyticsManager::LogLevelEvent(int levelProgressIndex, Text levelID, LevelStatus status,
                                     std::optional<float> time, const std::optional<Parameters>& parameters) {
    FanOut(
        "LogLevelEvent", [] { return std::string_view("Sending level event with"); },
        &AnalyticsPlatformBase::LogLevelEvent, levelProgressIndex, levelID, status, time, parameters);
}

void AnalyticsManager::LogAdEvent(const AdReport& report) {
    FanOut(
        fmt::format("Log{}Event", report.EventName()), [&] { return LogLineOf(report); },
        &AnalyticsPlatformBase::LogAdEvent, report);
}

void AnalyticsManager::SetUserId(Text userId) {
    for (const Destination& destination : analyticsPlatforms) destination.platform->SetUserId(userId);
}

void AnalyticsManager::OnDataSharableChanged(bool dataSharable) {
    // Platforms that have not started get this too, so an override must not count on a finished
    // start.
    for (const Destination& destination : analyticsPlatforms) destination.platform->DataSharableChanged(dataSharable);
}

void AnalyticsManager::PauseChanged(bool pause) {
    for (const Destination& destination : analyticsPlatforms) destination.platform->PauseChanged(pause);
}

const AnalyticsPlatformBase& AnalyticsManager::PlatformAt(int index) const {
    // `at` throws for an index outside the list. A negative one turns into a huge unsigned number
    // and so throws as well.
    return *analyticsPlatforms.at(static_cast<std::size_t>(index)).platform;
}

AnalyticsPlatformBase* AnalyticsManager::GetAnalyticsPlatform(std::string_view platformID) const {
    for (const Destination& destination : analyticsPlatforms) {
        // The first match wins if two platforms share an id. The manager keeps ownership, so the
        // pointer must not be deleted or outlive it.
        if (destination.platform->PlatformID() == platformID) return destination.platform.get();
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> AnalyticsManager::GetUserIdsEachPlatform() const {
    std::vector<std::pair<std::string, std::string>> ids;
    for (const Destination& destination : analyticsPlatforms) ids.push_back(destination.platform->GetUserId());
    return ids;
}

}  // namespace Vornic::MarketingSDK::Core::Analytics
