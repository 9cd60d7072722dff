/*
 * Sends named events, user properties and ad revenue to Firebase Analytics. The start goes through
 * FirebaseSDKController, whose state is static; its answer leads to FirebaseStarted, which tags
 * the user with the test cohort and reports readiness. Consent changes go to the controller first
 * and to analytics only once Firebase runs.
 */
#include "marketing/production/analytics/firebase_analytics_platform.h"

#include <fmt/format.h>

#include "marketing/core/settings.h"
#include "marketing/production/firebase/firebase_sdk_controller.h"
#include "services/sdk/binding.h"

namespace Vornic::MarketingSDK::Production::Analytics {

using Core::SDKLog;
using FirebaseSDK::FirebaseSDKController;

FirebaseAnalyticsPlatform::FirebaseAnalyticsPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings)
    : NamedEventPlatform(monoHandler, sdkSettings, "Firebase"), firebase(services::Get<services::FirebaseSdk>()) {}

std::string FirebaseAnalyticsPlatform::UserId() const {
    return *FirebaseSDKController::InstallationsId;
}

void FirebaseAnalyticsPlatform::Initialize(bool dataSharable) {
    SDKLog::Info("Firebase, analytics starting SDK initialize.");
    FirebaseSDKController::Initialize(dataSharable, this, [this] { FirebaseStarted(); });
}

void FirebaseAnalyticsPlatform::FirebaseStarted() {
    // Set before readiness is reported, as Firebase attaches a user property only to events logged
    // after it.
    SetUserProperty("ABTestCohort", settings.sdkConfigs.ABTestCohort);
    InitializeFinished();
    SDKLog::Info("Firebase, analytics initialized.");
}

void FirebaseAnalyticsPlatform::DataSharableChanged(bool dataSharable) {
    FirebaseSDKController::DataSharableChanged(dataSharable);
    // Before the start only the controller is told, since analytics cannot take the setting yet.
    if (FirebaseSDKController::IsInitialized()) firebase.SetAnalyticsCollection(dataSharable);
}

void FirebaseAnalyticsPlatform::LogGenericEventWithValue(Text key, float value,
                                                         const std::optional<Parameters>& parameters) {
    // Firebase events have no value of their own, so it travels as one more parameter, in a copy
    // of the caller's list. A value of 2.5 with no parameters sends just "value" = 2.5, which is
    // why an empty list is accepted here.
    Parameters all = parameters.value_or(Parameters());
    all.emplace_back("value", value);
    Send(key, all);
    SDKLog::Info(fmt::format("Firebase, valued log event with key '{}' : value '{}' sent.", key, value));
}

void FirebaseAnalyticsPlatform::LogAdImpression(const Core::Ads::AdInfo& info) {
    // MAX gives revenue in US dollars, so the currency is fixed.
    const Parameters parameters{
        {"ad_platform", "ApplovinMax"},      {"ad_source", info.NetworkName}, {"ad_unit_name", info.AdUnitID},
        {"ad_format", info.AdFormat},        {"value", info.Revenue},         {"currency", "USD"},
        {"precision", info.RevenuePrecision}};
    // The same data goes out twice: under the name Firebase knows for ad revenue, and under a
    // custom one.
    LogGenericEventWithParams("ad_impression", parameters);
    LogGenericEventWithParams("ad_impression_custom", parameters);
}

}  // namespace Vornic::MarketingSDK::Production::Analytics
