/*
 * Sets the contract between the app tracking manager and an attribution service, together with the
 * two records that pass between them. Conversion data comes back from the service, while ad
 * revenue goes out to it. A concrete service overrides the calls it supports and can fill in the
 * event tokens, which start out empty.
 */
#pragma once

#include <optional>

#include "marketing/core/platform_base.h"

namespace Vornic::MarketingSDK::Core::DataCollection {
// A forward declaration is enough for the reference kept below. A platform that calls the manager
// has to include its full header.
class DataCollectionManager;
}

namespace Vornic::MarketingSDK::Core::AppTracking {

/// Where this install came from.
struct AppTrackingConversionData {
    std::string Id;
    std::string Name;  ///< Of the attribution service.
    // This and the next three are optional, so a name that was not supplied can be told from an
    // empty one.
    std::optional<std::string> NetworkName;
    std::optional<std::string> CampaignName;
    std::optional<std::string> AdSetName;
    std::optional<std::string> AdName;
    bool IsOrganic = false;
};

/// What one impression earned.
struct AdRevenue {
    std::string platformID;
    double revenue = 0;  ///< US dollars.
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string adType;
};

/// An install-attribution service. It ignores what it does not override.
class AppTrackingPlatformBase : public PlatformBase {
public:
    // The consent manager is kept by reference and must outlive the platform.
    AppTrackingPlatformBase(engine::Component& monoHandler, Settings& sdkSettings,
                            DataCollection::DataCollectionManager& consent)
        : PlatformBase(monoHandler, sdkSettings), dataCollectionManager(consent) {}

    virtual std::string AppTrackingUserId() const { return ""; }
    // An empty optional stands for no answer, which is also what callers get from a service
    // without conversion data.
    virtual std::optional<AppTracking::AppTrackingConversionData> AppTrackingConversionData() { return std::nullopt; }

    virtual void Initialize(bool /*dataSharable*/) {}
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void SetCustomerUserId(const std::string& /*userId*/) {}

    virtual void TrackInterstitialClickEvent() {}
    virtual void TrackInterstitialImpressionEvent() {}
    virtual void TrackInterstitialMissedOpportunityEvent() {}
    virtual void TrackRewardedImpressionEvent() {}
    virtual void TrackRewardedMissedOpportunityEvent() {}
    virtual void TrackBannerImpressionEvent() {}
    virtual void TrackEvent(const std::string& /*eventToken*/) {}
    virtual void TrackAdRevenueEvent(const AdRevenue&) {}
    virtual void UpdateConversionValue(int /*value*/) {}

protected:
    // Lets a derived service ask about consent at the moment it needs to know.
    DataCollection::DataCollectionManager& dataCollectionManager;
    // The service's names for the ad moments.
    std::string InterstitialClickEventToken, InterstitialImpressionEventToken, InterstitialMissedOpportunityEventToken;
    std::string RewardedImpressionEventToken, RewardedMissedOpportunityEventToken;
    std::string BannerImpressionEventToken;
};

}  // namespace Vornic::MarketingSDK::Core::AppTracking
