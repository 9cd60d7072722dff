#pragma once

#include <functional>
#include <memory>

#include "marketing/core/analytics/analytics_platform_base.h"
#include "marketing/core/manager_base.h"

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
class AnalyticsManager : public ManagerBase {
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
    /// What each of the ad operations below comes to, and the form in which the platforms get them.
    void LogAdEvent(const AdReport& report);

    void LogBannerAdLoadRequestedEvent(Text adPlatformID, Text adUnitID);
    void LogBannerAdLoadedEvent(Text adPlatformID, Text adUnitID);
    void LogBannerAdShownEvent(Text adPlatformID, Text adUnitID);
    void LogBannerAdClickedEvent(Text adPlatformID, Text adUnitID);
    void LogBannerAdImpressionEvent(Text adPlatformID, Text adUnitID, Text screen, const Ads::AdInfo& info);

    void LogInterstitialAdLoadRequestedEvent(Text adPlatformID, Text adUnitID);
    void LogInterstitialAdLoadedEvent(Text adPlatformID, Text adUnitID);
    void LogInterstitialAdShownEvent(Text adPlatformID, Text adUnitID);
    void LogInterstitialAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                          Ads::AdFailReason reason);
    void LogInterstitialAdClickedEvent(Text adPlatformID, Text adUnitID);
    void LogInterstitialMissedOpportunityEvent(Text adPlatformID, Text adUnitID);
    void LogInterstitialAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                          const Ads::AdInfo& info);

    void LogRewardedAdLoadRequestedEvent(Text adPlatformID, Text adUnitID);
    void LogRewardedAdLoadedEvent(Text adPlatformID, Text adUnitID);
    void LogRewardedAdShownEvent(Text adPlatformID, Text adUnitID, Text origin);
    void LogRewardedAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                      Ads::AdFailReason reason);
    void LogRewardedAdRewardEarnedEvent(Text adPlatformID, Text adUnitID, Text origin);
    void LogRewardedMissedOpportunityEvent(Text adPlatformID, Text adUnitID, Text origin);
    void LogRewardedAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text screen,
                                      const Ads::AdInfo& info);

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
    void FanOut(std::string_view message, const AnalyticsCacher::Call& call,
                std::string_view operation = __builtin_FUNCTION());
    void PlatformStarted(Destination& destination);

    std::vector<Destination> analyticsPlatforms;
    bool _isFirstSession = false;
};

}  // namespace Vornic::MarketingSDK::Core::Analytics
