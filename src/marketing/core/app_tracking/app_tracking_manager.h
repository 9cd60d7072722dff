/*
 * Sits between the facade and one attribution platform: the user id calls go straight through, and
 * the ad events and conversion counts are declared beside them. The facade constructs it with the
 * settings and the consent manager, gives it the customer id, and calls Initialize later with the
 * time of the first session.
 */
#pragma once

#include <memory>
#include <vector>

#include "marketing/core/app_tracking/app_tracking_platform_base.h"
#include "marketing/core/manager_base.h"

namespace Vornic::MarketingSDK::Core::AppTracking {

/// Tells the attribution service of ads and their revenue. On an iPhone it also builds the conversion value from the
/// impressions of the player's first day.
class AppTrackingManager : public ManagerBase {
public:
    // Takes the consent manager by reference, so the facade creates that one first.
    AppTrackingManager(engine::Component& monoHandler, Settings& sdkSettings,
                       DataCollection::DataCollectionManager& consent);

    // Carries no value. A listener reads ConversionValueInt and the shown counts itself, as the
    // facade does for its analytics user properties.
    engine::Event<> OnConversionValueUpdated;

    std::string AppTrackingUserId() const { return appTrackingPlatform->AppTrackingUserId(); }
    /// Nothing until the service has answered.
    std::optional<AppTracking::AppTrackingConversionData> AppTrackingConversionData();
    void SetCustomerUserId(const std::string& userId) { appTrackingPlatform->SetCustomerUserId(userId); }

    void TrackInterstitialClickEvent();
    void TrackInterstitialImpressionEvent();
    void TrackInterstitialMissedOpportunityEvent();
    void TrackRewardedImpressionEvent();
    void TrackRewardedMissedOpportunityEvent();
    void TrackBannerImpressionEvent();
    void TrackAdRevenueEvent(AdRevenue earned);

    // Static, like the counts below, so none of these can depend on a field of the manager.
    static float ConversionValue();
    static int ConversionValueInt();
    static int ShownBannerCount();
    static int ShownInterstitialCount();
    static int ShownRewardedCount();
    bool IsConversionValueUpdatable() const;

    void Initialize(bool dataSharable, bool isFirstSession, engine::DateTime firstSessionTime) override;

private:
    void OnDataSharableChanged(bool dataSharable) override;
    void UpdateConversionValue(std::string_view countKey, const std::vector<float>& factors);

    // The inline calls above use it without a null check, so it must be set from construction on.
    std::unique_ptr<AppTrackingPlatformBase> appTrackingPlatform;
    engine::DateTime _firstSessionTime;
};

}  // namespace Vornic::MarketingSDK::Core::AppTracking
