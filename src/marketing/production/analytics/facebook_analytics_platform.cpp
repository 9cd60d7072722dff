/*
 * Sends named events to the Facebook SDK and starts that SDK when an app id is set. Initialize
 * keeps the player's choice on data sharing and asks for the start; StartAnswered then applies the
 * choice, activates the app and reports readiness. Later choices and returns from pause act only
 * on a started SDK.
 */
#include "marketing/production/analytics/facebook_analytics_platform.h"

#include <fmt/format.h>

#include "marketing/core/settings.h"
#include "services/sdk/binding.h"

namespace Vornic::MarketingSDK::Production::Analytics {

using Core::SDKLog;

FacebookAnalyticsPlatform::FacebookAnalyticsPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings)
    : NamedEventPlatform(monoHandler, sdkSettings, "Facebook"), facebook(services::Get<services::FacebookSdk>()) {}

void FacebookAnalyticsPlatform::Initialize(bool sharable) {
    dataSharable = sharable;
    const std::string& appId = settings.sdkConfigs.FacebookAppId;
    if (appId.empty()) return SDKLog::Warning("Facebook, Facebook app id not set canceling initialization.");
    if (facebook.HasStarted()) return SDKLog::Info("Facebook, SDK already initialized.");
    SDKLog::Info("Facebook, starting SDK initialize.");
    facebook.Start(appId, services::WhileAlive(this, [this] { StartAnswered(); }));
}

void FacebookAnalyticsPlatform::StartAnswered() {
    // The answer itself carries no result, so the SDK is asked whether it did start. On failure
    // the platform is never reported ready from here.
    if (!facebook.HasStarted()) return SDKLog::Error("Facebook, failed to initialize SDK.");
    // The choice is applied before ActivateApp, so that the activation already falls under it.
    DataSharableChanged(dataSharable);
    facebook.ActivateApp();
    SDKLog::Info("Facebook, SDK initialized.");
    InitializeFinished();
}

void FacebookAnalyticsPlatform::DataSharableChanged(bool sharable) {
    dataSharable = sharable;
    // A choice made before the start is only kept; StartAnswered applies it.
    if (!facebook.HasStarted()) return;
    facebook.SetAutomaticEvents(sharable);
    facebook.SetAdvertiserIdCollection(sharable);
}

void FacebookAnalyticsPlatform::PauseChanged(bool pause) {
    // Only a return from pause counts as an activation.
    if (pause || !facebook.HasStarted()) return;
    SDKLog::Info("Facebook, SDK already initialized, calling Activate App.");
    facebook.ActivateApp();
}

void FacebookAnalyticsPlatform::Send(Text key, const Parameters& parameters) {
    // Of parameters with the same name only the first is sent. There is no value to sum, hence the
    // null option.
    facebook.LogEvent(key, std::nullopt, ToEventParameters(WithUniqueNames(parameters)));
}

void FacebookAnalyticsPlatform::LogGenericEventWithValue(Text key, float value,
                                                         const std::optional<Parameters>& parameters) {
    // A missing list is treated as an empty one and refused, so past this line the option is known
    // to hold a list and may be dereferenced.
    if (!RequireParameters(*this, parameters.value_or(Parameters()))) return;
    facebook.LogEvent(key, value, ToEventParameters(WithUniqueNames(*parameters)));
    SDKLog::Info(fmt::format("Facebook, parametered log event with key '{}' : value '{}' sent.", key, value));
}

}  // namespace Vornic::MarketingSDK::Production::Analytics
