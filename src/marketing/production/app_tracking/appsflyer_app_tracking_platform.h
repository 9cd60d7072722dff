/*
 * Declares the AppsFlyer platform and the listener component through which the SDK answers it. The
 * listener only turns SDK callbacks into engine events, while the platform subscribes to them,
 * holds the conversion data and sends the tracking events. The small overrides here either pass
 * straight to the SDK or pair a moment's log text with its event token and go through TrackMoment.
 */
#pragma once

#include "marketing/core/app_tracking/app_tracking_platform_base.h"
#include "services/sdk/appsflyer_sdk.h"

namespace Vornic::MarketingSDK::Production::AppTracking {

/// The object that AppsFlyer calls back.
class AppsflyerConversionEventHandler final : public engine::Component, public services::AppsflyerSdk::Listener {
public:
    // Each carries the SDK's text unchanged. Parsing is left to the subscriber, so this component
    // needs no knowledge of the platform.
    engine::Event<const std::string&> OnConversionDataSuccess, OnConversionDataFail;
    engine::Event<const std::string&> OnAppOpenAttribution, OnAppOpenAttributionFailure;

    // These overrides differ from the events above only in their first letter: the lower-case name
    // is what the SDK calls, the upper-case one is what gets raised.
    void onConversionDataSuccess(const std::string& data) override { OnConversionDataSuccess.Raise(data); }
    void onConversionDataFail(const std::string& error) override { OnConversionDataFail.Raise(error); }
    void onAppOpenAttribution(const std::string& data) override { OnAppOpenAttribution.Raise(data); }
    void onAppOpenAttributionFailure(const std::string& error) override { OnAppOpenAttributionFailure.Raise(error); }
};

/// Attribution through AppsFlyer.
class AppsflyerAppTrackingPlatform final : public Core::AppTracking::AppTrackingPlatformBase {
public:
    using ConversionData = Core::AppTracking::AppTrackingConversionData;

    AppsflyerAppTrackingPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings,
                                 Core::DataCollection::DataCollectionManager& consent);

    std::string AppTrackingUserId() const override { return appsflyer.AppsflyerId(); }
    /// Asks AppsFlyer again, and gives what it has answered so far.
    std::optional<ConversionData> AppTrackingConversionData() override;

    void Initialize(bool dataSharable) override;
    // The SDK's flag has the opposite sense: sharing allowed (true) becomes AnonymizeUser(false).
    // Initialize also calls this, just before the SDK starts.
    void DataSharableChanged(bool dataSharable) override { appsflyer.AnonymizeUser(!dataSharable); }
    void SetCustomerUserId(const std::string& userId) override { appsflyer.SetCustomerUserId(userId); }

    void TrackInterstitialClickEvent() override { TrackMoment("interstitial click", InterstitialClickEventToken); }
    void TrackInterstitialImpressionEvent() override {
        TrackMoment("interstitial impression", InterstitialImpressionEventToken);
    }
    void TrackInterstitialMissedOpportunityEvent() override {
        TrackMoment("interstitial missed opportunity", InterstitialMissedOpportunityEventToken);
    }
    void TrackRewardedImpressionEvent() override { TrackMoment("rewarded impression", RewardedImpressionEventToken); }
    void TrackRewardedMissedOpportunityEvent() override {
        TrackMoment("rewarded missed opportunity", RewardedMissedOpportunityEventToken);
    }
    void TrackBannerImpressionEvent() override;
    void TrackEvent(const std::string& eventToken) override;
    void TrackAdRevenueEvent(const Core::AppTracking::AdRevenue& earned) override;
    void UpdateConversionValue(int value) override;

private:
    AppsflyerConversionEventHandler& CreateCallbackObject();
    // The default tag is evaluated at the call, so it names the Track method that called. Wrapping
    // this in another helper would put that helper's name in the log unless the tag is passed on.
    void TrackMoment(std::string_view moment, const std::string& eventToken,
                     std::string_view tag = __builtin_FUNCTION());

    void OnConversionDataSuccess(const std::string& text);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttribution(const std::string& text);
    void OnAppOpenAttributionFailure(const std::string& error);

    services::AppsflyerSdk& appsflyer;
    // Copied from the settings when the platform is created, so settings changed after that do not
    // reach Initialize.
    const std::string AppsflyerDevKey, AppsflyerAppID;
    const bool AppsflyerIsDebug;
    // Empty until the first usable conversion answer. Later answers overwrite it, and failures do
    // not clear it.
    std::optional<ConversionData> _appTrackingConversionData;
};

}  // namespace Vornic::MarketingSDK::Production::AppTracking
