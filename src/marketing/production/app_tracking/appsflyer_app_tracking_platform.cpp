/*
 * Starts the AppsFlyer SDK, sends it ad moments and ad revenue as named events, and keeps the
 * attribution it reports back. Initialize has to get through first, since TrackEvent and
 * TrackAdRevenueEvent drop what arrives before InitializeFinished. Answers travel the other way:
 * the SDK calls a handler component, whose events lead to the On... methods here, and a successful
 * conversion answer is parsed and stored for AppTrackingConversionData to return.
 */
#include "marketing/production/app_tracking/appsflyer_app_tracking_platform.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "marketing/core/settings.h"
#include "marketing/core/utilities/text.h"
#include "marketing/production/ads/applovin_max_ad_platform.h"
#include "services/sdk/binding.h"

namespace Vornic::MarketingSDK::Production::AppTracking {
namespace {

using Core::SDKLog;
using Core::Utilities::ToLower;
using Json = nlohmann::ordered_json;

// Gives the mediation name to report for an ad platform. An unlisted ID gives nullopt, which makes
// TrackAdRevenueEvent log an error and send no event, so a new ad platform needs an entry here.
std::optional<std::string> MediationNameOf(std::string_view platformID) {
    if (platformID == Ads::ApplovinMaxAdPlatform::kPlatformID) return "applovin_max_sdk";
    if (platformID == "IronSource") return "ironsource_sdk";
    return std::nullopt;
}

/// "Some Network" gives "some_network".
std::string NetworkNameOf(std::string name) {
    // Spaces have to become underscores before whitespace is removed, or "Some Network" would end
    // up as "somenetwork".
    std::ranges::replace(name, ' ', '_');
    return Core::Utilities::RemoveWhitespace(ToLower(name));
}

// Reads one value as text. A missing key and a JSON null both give nullopt, a string comes without
// its quotes, and other values come as their JSON text: 12 gives "12" and true gives "true".
std::optional<std::string> TextAt(const Json& data, const char* key) {
    const auto found = data.find(key);
    if (found == data.end() || found->is_null()) return std::nullopt;
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::string ToJson(const Core::AppTracking::AppTrackingConversionData& data) {
    // An empty optional is written as null, so the log tells a missing value from an empty string.
    const auto orNull = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
    const Json record{{"Id", data.Id},
                      {"Name", data.Name},
                      {"NetworkName", orNull(data.NetworkName)},
                      {"CampaignName", orNull(data.CampaignName)},
                      {"AdSetName", orNull(data.AdSetName)},
                      {"AdName", orNull(data.AdName)},
                      {"IsOrganic", data.IsOrganic}};
    return record.dump();
}

}  // namespace

AppsflyerAppTrackingPlatform::AppsflyerAppTrackingPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings,
                                                           Core::DataCollection::DataCollectionManager& consent)
    : AppTrackingPlatformBase(monoHandler, sdkSettings, consent),
      appsflyer(services::Get<services::AppsflyerSdk>()),
      AppsflyerDevKey(settings.sdkConfigs.AppsflyerDevKey),
      AppsflyerAppID(settings.sdkConfigs.AppsflyerAndroidAppID),
      AppsflyerIsDebug(settings.logLevel == Core::LogLevel::Debug) {
    // These names are what TrackMoment later hands to TrackEvent as the event name, so changing
    // one changes the event that AppsFlyer receives.
    InterstitialClickEventToken = "vn_inter_click";
    InterstitialImpressionEventToken = "vn_inter_imp";
    InterstitialMissedOpportunityEventToken = "vn_inter_miss_opp";
    RewardedImpressionEventToken = "vn_rew_imp";
    RewardedMissedOpportunityEventToken = "vn_rew_miss_opp";
    BannerImpressionEventToken = "vn_banner_imp";
}

// Without a key or an app ID this returns before InitializeFinished, so the platform stays
// uninitialized and its events are dropped. Otherwise the order matters: the listener, the debug
// flag and the consent state are all set before Start.
void AppsflyerAppTrackingPlatform::Initialize(bool dataSharable) {
    if (AppsflyerDevKey.empty()) {
        return SDKLog::Warning("Appsflyer, Appsflyer Dev Key not set canceling initialization.");
    }
    if (AppsflyerAppID.empty()) return SDKLog::Warning("Appsflyer, Appsflyer App Id not set canceling initialization.");

    // The handler is already subscribed to when the SDK gets it, so an early callback finds its
    // receiver in place.
    appsflyer.Initialize(AppsflyerDevKey, AppsflyerAppID, CreateCallbackObject());
    appsflyer.SetDebug(AppsflyerIsDebug);
    // A returning player's stored answer ends the consent check before this platform can hear of it.
    DataSharableChanged(dataSharable);
    // Start comes after DataSharableChanged, so a player who refused sharing is already set to
    // anonymous when the SDK starts.
    appsflyer.Start();
    InitializeFinished();
    SDKLog::Info("Appsflyer, app tracking initialized.");
}

// Builds the listener as a component on a new object under the owner of MonoHandler, and connects
// its four events to this platform. The returned reference belongs to that object, not to the
// caller.
AppsflyerConversionEventHandler& AppsflyerAppTrackingPlatform::CreateCallbackObject() {
    engine::Object& object = engine::Object::Create("AppsflyerConversionEventHandler", &MonoHandler.Owner());
    auto& handler = object.Add<AppsflyerConversionEventHandler>();
    handler.OnConversionDataSuccess.Subscribe(this, &AppsflyerAppTrackingPlatform::OnConversionDataSuccess);
    handler.OnConversionDataFail.Subscribe(this, &AppsflyerAppTrackingPlatform::OnConversionDataFail);
    handler.OnAppOpenAttribution.Subscribe(this, &AppsflyerAppTrackingPlatform::OnAppOpenAttribution);
    handler.OnAppOpenAttributionFailure.Subscribe(this, &AppsflyerAppTrackingPlatform::OnAppOpenAttributionFailure);
    SDKLog::Info("Appsflyer game object created under MarketingSDK game object.");
    return handler;
}

// The request does not wait for its answer. The value returned is the last one stored by
// OnConversionDataSuccess, or nullopt if none has been stored, so a caller may have to ask again
// later.
std::optional<AppsflyerAppTrackingPlatform::ConversionData> AppsflyerAppTrackingPlatform::AppTrackingConversionData() {
    appsflyer.RequestConversionData();
    return _appTrackingConversionData;
}

void AppsflyerAppTrackingPlatform::TrackMoment(std::string_view moment, const std::string& eventToken,
                                               std::string_view tag) {
    // The tag is the name of the calling Track method, so the log line points there and not to
    // this shared helper. The line is written even if TrackEvent then drops the event.
    SDKLog::Info(fmt::format("Appsflyer, Tracking {} event.", moment), tag);
    TrackEvent(eventToken);
}

void AppsflyerAppTrackingPlatform::TrackBannerImpressionEvent() {
    SDKLog::Info("Appsflyer, not track banner impression event.");
}

void AppsflyerAppTrackingPlatform::TrackEvent(const std::string& eventToken) {
    if (!IsInitialized()) return;
    // Each call stands for one occurrence, hence the fixed quantity of "1".
    appsflyer.SendEvent(eventToken, {{"af_quantity", "1"}});
    SDKLog::Info(fmt::format("Appsflyer, track event with token '{}' sent.", eventToken));
}

void AppsflyerAppTrackingPlatform::TrackAdRevenueEvent(const Core::AppTracking::AdRevenue& earned) {
    if (!IsInitialized()) return;
    const std::optional<std::string> mediation = MediationNameOf(earned.platformID);
    if (!mediation) return SDKLog::Error("Undefined Ad Platform ID.");

    // Five decimals keep the tiny revenue of a single impression: 0.0123456 is sent as "0.01235",
    // where two decimals would leave "0.01". The same text goes into the event and the log.
    const std::string revenue = fmt::format("{:.5f}", earned.revenue);
    const std::string network = NetworkNameOf(earned.networkName);
    appsflyer.SendEvent("ad_revenue", {{"af_currency", "USD"},
                                       {"af_revenue", revenue},
                                       {"af_adrev_placement_id", earned.placement},
                                       {"ad_unit_id", earned.adUnitId},
                                       {"af_adrev_network_name", network},
                                       {"af_adrev_mediated_network_name", *mediation},
                                       {"af_adrev_ad_type", ToLower(earned.adType)}});
    SDKLog::Info(
        fmt::format("Appsflyer, track revenue event with 'token : ad_revenue - platform: {}, revenue: {}, network: {}, "
                    "adUnit: {}, placement: {}, adType: {}' sent.",
                    *mediation, revenue, network, earned.adUnitId, earned.placement, earned.adType));
}

void AppsflyerAppTrackingPlatform::UpdateConversionValue(int) {
    SDKLog::Info("Appsflyer, Appsflyer updates Conversion Value by itself");
}

void AppsflyerAppTrackingPlatform::OnConversionDataSuccess(const std::string& text) {
    SDKLog::Info("Appsflyer conversion data received successfully.\nconversionData : " + text);
    // With exceptions turned off, broken JSON gives a discarded value instead of a throw. That
    // value is not an object, so the check below catches it together with valid JSON of another
    // kind, such as a list.
    const Json data = Json::parse(text, nullptr, false);
    if (!data.is_object()) return OnConversionDataFail("it is not a JSON object");
    // A new answer replaces the whole record, so a key missing this time does not keep its earlier
    // value. "Organic" in af_status gives IsOrganic true, because case is ignored; a missing or
    // null status gives false.
    _appTrackingConversionData = {.Id = AppTrackingUserId(),
                                  .Name = "appsflyer",
                                  .NetworkName = TextAt(data, "media_source"),
                                  .CampaignName = TextAt(data, "campaign"),
                                  .AdSetName = TextAt(data, "adset"),
                                  .AdName = TextAt(data, "adgroup_id"),
                                  .IsOrganic = ToLower(TextAt(data, "af_status").value_or("")) == "organic"};
    SDKLog::Info("_appTrackingConversionData : " + ToJson(*_appTrackingConversionData));
}

// Serves both the SDK's own failures and answers that OnConversionDataSuccess cannot use.
// Conversion data stored earlier is left as it was.
void AppsflyerAppTrackingPlatform::OnConversionDataFail(const std::string& error) {
    SDKLog::Warning("Appsflyer conversion data error : " + error);
}

void AppsflyerAppTrackingPlatform::OnAppOpenAttribution(const std::string& text) {
    SDKLog::Info("Appsflyer attribution data received successfully.\nattributionData : " + text);
}

void AppsflyerAppTrackingPlatform::OnAppOpenAttributionFailure(const std::string& error) {
    SDKLog::Warning("Appsflyer attribution data error : " + error);
}

}  // namespace Vornic::MarketingSDK::Production::AppTracking
