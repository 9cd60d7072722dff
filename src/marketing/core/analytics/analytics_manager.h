#pragma once

#include <functional>
#include <memory>

#include "marketing/core/analytics/analytics_platform_base.h"
#include "marketing/core/manager_base.h"
#include "marketing/core/sdk_log.h"

namespace Vornic::MarketingSDK::Core::Analytics {

/// Keeps the reports for a platform that has not started yet.
class AnalyticsCacher {
public:
    using Call = std::function<void(AnalyticsPlatformBase&)>;
    static constexpr std::size_t MaxRecordCount = 8192;

    void AddMethodToCache(std::string_view methodName, const Call& call);
    /// Replays the reports in their order, and forgets them.
    void ApplyCachedDataToPlatform(AnalyticsPlatformBase& platform);

private:
    std::vector<Call> _cacheDataList;
};

/// The one entry for analytics reports: each goes to every platform of the settings, now or once that has started.
class AnalyticsManager : public ManagerBase, public AdEventOperations<AnalyticsManager> {
public:
    using Text = const std::string&;

    AnalyticsManager(engine::Component& monoHandler, Settings& sdkSettings);

    engine::Event<int> OnLevelUpdated;
    engine::Event<Text /*testName*/, Text /*variantName*/> OnABTestDataUpdated;

    void UpdateLevel(int level) { OnLevelUpdated.Raise(level); }
    void UpdateABTestData(Text testName, Text variantName) { OnABTestDataUpdated.Raise(testName, variantName); }

    /// Goes to every platform at once, started or not.
    void SetUserId(Text userId);
    void SetUserProperty(Text name, Text value);
    void LogGenericEvent(Text key);
    void LogGenericEventWithValue(Text key, float value, const std::optional<Parameters>& parameters = std::nullopt);
    /// As in `LogGenericEventWithParams("Chest", {{"Prize", 50}, {"Best", true}})`.
    void LogGenericEventWithParams(Text key, const Parameters& parameters);
    void LogLevelEvent(int levelProgressIndex, Text levelID, LevelStatus status, std::optional<float> time,
                       const std::optional<Parameters>& parameters = std::nullopt);
    /// What each of the named ad operations comes to.
    void LogAdEvent(const AdReport& report);

    int PlatformCount() const { return static_cast<int>(analyticsPlatforms.size()); }
    const std::string& GetPlatformID(int index) const { return PlatformAt(index).PlatformID(); }
    bool GetPlatformInitializeStatus(int index) const { return PlatformAt(index).IsInitialized(); }
    /// Null when no platform has this id.
    AnalyticsPlatformBase* GetAnalyticsPlatform(std::string_view platformID) const;
    /// Pairs of a platform's id and its id for the user.
    std::vector<std::pair<std::string, std::string>> GetUserIdsEachPlatform() const;

    void Initialize(bool dataSharable, bool isFirstSession, engine::DateTime firstSessionTime) override;
    void PauseChanged(bool pause) override;

private:
    struct Destination {
        std::unique_ptr<AnalyticsPlatformBase> platform;
        AnalyticsCacher cacher;
    };

    void OnDataSharableChanged(bool dataSharable) override;

    const AnalyticsPlatformBase& PlatformAt(int index) const;
    /// Calls the platform's `method` with `arguments` on each platform that has started, and caches a call with copies
    /// of them for each that has not. `message()` gives the log's line, made only when the log writes it.
    template <class Message, class... Taken, class... Arguments>
    void FanOut(std::string_view operation, const Message& message, void (AnalyticsPlatformBase::*method)(Taken...),
                const Arguments&... arguments) {
        if (SDKLog::Writes(LogLevel::Info)) SDKLog::Info(message(), operation);
        for (auto& [platform, cacher] : analyticsPlatforms) {
            if (platform->IsInitialized()) {
                ((*platform).*method)(arguments...);
            } else {
                cacher.AddMethodToCache(operation, [method, ... copies = arguments](AnalyticsPlatformBase& target) {
                    (target.*method)(copies...);
                });
            }
        }
    }
    void PlatformStarted(Destination& destination);

    std::vector<Destination> analyticsPlatforms;
    bool _isFirstSession = false;
};

}  // namespace Vornic::MarketingSDK::Core::Analytics
