/*
 * Translates levels, ads and generic events into GameAnalytics' own event kinds. Initialize needs
 * both keys, sets consent and build before it starts the service, and reports readiness a frame
 * later. Small mapping functions turn the SDK-neutral enums into the service's. Parameters reach
 * the service in two ways: as fields when an event has a value, and otherwise as parts of the
 * event's id.
 */
#include "marketing/production/analytics/game_analytics_platform.h"

#include <fmt/format.h>

#include "engine/host/product.h"
#include "marketing/core/settings.h"
#include "services/sdk/binding.h"

namespace Vornic::MarketingSDK::Production::Analytics {
namespace {

using Core::SDKLog;
using Core::Ads::AdFailReason;
using Core::Ads::AdType;
using Core::Analytics::AdMoment;
using Sdk = services::GameAnalyticsSdk;

// Counts the values that may follow the key in a design event's id. GameAnalytics allows five
// parts in all, and the key takes the first.
constexpr std::size_t kMostDesignEventValues = 4;

// Success is called Complete here, and that name also goes into the level event's id. A status
// with no counterpart becomes Undefined.
Sdk::Progression ProgressionOf(LevelStatus status) {
    switch (status) {
        case LevelStatus::Start: return Sdk::Progression::Start;
        case LevelStatus::Success: return Sdk::Progression::Complete;
        case LevelStatus::Fail: return Sdk::Progression::Fail;
        default: return Sdk::Progression::Undefined;
    }
}

// Moments that the service has no action for become Undefined. A missed opportunity is one of
// them, so LogAdEvent sends it as a design event as well.
Sdk::AdAction ActionOf(AdMoment moment) {
    switch (moment) {
        case AdMoment::LoadRequested: return Sdk::AdAction::Request;
        case AdMoment::Loaded: return Sdk::AdAction::Loaded;
        case AdMoment::Shown: return Sdk::AdAction::Show;
        case AdMoment::ShowFailed: return Sdk::AdAction::FailedShow;
        case AdMoment::Clicked: return Sdk::AdAction::Clicked;
        case AdMoment::RewardEarned: return Sdk::AdAction::RewardReceived;
        default: return Sdk::AdAction::Undefined;
    }
}

Sdk::AdType TypeOf(AdType type) {
    if (type == AdType::Banner) return Sdk::AdType::Banner;
    // Whatever is neither banner nor interstitial counts as rewarded video.
    return type == AdType::Interstitial ? Sdk::AdType::Interstitial : Sdk::AdType::RewardedVideo;
}

Sdk::AdError NoAdReasonOf(AdFailReason reason) {
    switch (reason) {
        case AdFailReason::Unknown: return Sdk::AdError::Unknown;
        // An ad that was not ready is reported as no fill, the service's nearest reason.
        case AdFailReason::NotReady: return Sdk::AdError::NoFill;
        case AdFailReason::DisplayFailed: return Sdk::AdError::InternalError;
        case AdFailReason::Offline: return Sdk::AdError::Offline;
    }
    // Reached only by a value outside the listed reasons. With no default in the switch, the
    // compiler can warn when a new reason is left out.
    return Sdk::AdError::Undefined;
}

}  // namespace

GameAnalyticsPlatform::GameAnalyticsPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings)
    : AnalyticsPlatformBase(monoHandler, sdkSettings, "GameAnalytics"), service(services::Get<Sdk>()) {}

void GameAnalyticsPlatform::Initialize(bool dataSharable) {
    const Core::SDKConfigs& configs = settings.sdkConfigs;
    if (configs.GameAnalyticsAndroidGameKey.empty() || configs.GameAnalyticsAndroidSecretKey.empty()) {
        return SDKLog::Warning(
            "GameAnalytics, Game Analytics game key or secret key not set canceling initialization.");
    }
    SDKLog::Info("GameAnalytics, analytics starting SDK initialize.");
    service.AttachTo(MonoHandler.Owner());
    // Consent and build must come before Start, so that the session's first events already follow
    // the choice and carry the build.
    service.SetEventSubmission(dataSharable);
    // The cohort is made part of the build, so version 1.4.0 in cohort B is listed as "1.4.0 B"
    // and each cohort can be filtered by build.
    SetBuildVersion(fmt::format("{} {}", engine::Product::Version(), configs.ABTestCohort));
    service.Start(configs.GameAnalyticsAndroidGameKey, configs.GameAnalyticsAndroidSecretKey);
    MonoHandler.StartRoutine(FinishInitializeNextFrame());
}

void GameAnalyticsPlatform::SetBuildVersion(Text version) {
    if (service.ListsAndroid()) service.SetAndroidBuild(version);
    // Exactly one source of the build is in force: the text set above if the service lists
    // Android, otherwise the app's own version.
    service.TakeBuildFromApp(!service.ListsAndroid());
}

// Puts the report of readiness off by one frame, so it never comes while Initialize is still
// running.
engine::Routine GameAnalyticsPlatform::FinishInitializeNextFrame() {
    co_await engine::NextFrame();
    InitializeFinished();
    SDKLog::Info("GameAnalytics, analytics initialized.");
}

void GameAnalyticsPlatform::LogGenericEvent(Text key) {
    service.DesignEvent(key, std::nullopt, {});
    SDKLog::Info(fmt::format("GameAnalytics, log design event with key '{}' sent.", key));
}

void GameAnalyticsPlatform::LogGenericEventWithValue(Text key, float value,
                                                     const std::optional<Parameters>& parameters) {
    Parameters fields = WithUniqueNames(parameters.value_or(Parameters()));
    for (auto& field : fields) {
        // Flags are turned into numbers because ToEventParameters would send them as text: true
        // becomes 1 and false 0. The flag is read before the assignment replaces it, so the
        // pointer is not used afterwards.
        if (const bool* truth = std::get_if<bool>(&field.value)) field.value = *truth ? 1 : 0;
    }
    service.DesignEvent(key, value, ToEventParameters(fields));
    SDKLog::Info(
        fmt::format("GameAnalytics, log with value design event with key '{}' : value '{}' sent.", key, value));
}

void GameAnalyticsPlatform::LogGenericEventWithParams(Text key, const Parameters& parameters) {
    if (!RequireParameters(*this, parameters)) return;
    if (parameters.size() > kMostDesignEventValues) {
        SDKLog::Warning("GameAnalytics, design event only supports up to four parameters. Ignoring other parameters.");
    }
    // Only the values go into the id, not their names, so their order gives them meaning. The key
    // "Shop" with the texts "gold" and "small" gives "Shop:gold:small"; a fifth value and those
    // after it are left out.
    std::string id = key;
    for (std::size_t i = 0; i < std::min(parameters.size(), kMostDesignEventValues); ++i) {
        id += ":" + parameters[i].Text();
    }
    service.DesignEvent(id, std::nullopt, {});
    SDKLog::Info(fmt::format("GameAnalytics, parametered log design event with key '{}' sent.", id));
}

void GameAnalyticsPlatform::LogLevelEvent(int levelProgressIndex, Text levelID, LevelStatus status,
                                          std::optional<float> time, const std::optional<Parameters>& parameters) {
    const Sdk::Progression progression = ProgressionOf(status);
    service.ProgressionEvent(progression, std::to_string(levelProgressIndex));
    // A null list means that the progression event is enough. An empty list still sends the second
    // event, as LevelParameters adds its own four fields.
    if (!parameters) return;
    LogGenericEventWithParams(
        kLevelEventName, LevelParameters(levelProgressIndex, levelID, engine::NameOf(progression), time, parameters));
}

void GameAnalyticsPlatform::LogAdEvent(const AdReport& report) {
    // Impressions are left out altogether; no ad event or design event is sent for them.
    if (report.moment == AdMoment::Impression) return;
    const bool failed = report.moment == AdMoment::ShowFailed;
    // The third argument is the offer's origin for a rewarded offer and the ad platform's id
    // otherwise. A reason goes along only with a failed show.
    service.AdEvent(ActionOf(report.moment), TypeOf(report.type),
                    report.IsOfRewardedOffer() ? report.origin : report.adPlatformID, report.adUnitID,
                    failed ? std::optional(NoAdReasonOf(report.failReason)) : std::nullopt);
    if (report.moment == AdMoment::MissedOpportunity) LogGenericEvent(report.EventName());
}

}  // namespace Vornic::MarketingSDK::Production::Analytics
