/*
 * Defines the record of a paid impression and the enums for ad formats and for the reasons why a
 * show failed.
 */
#pragma once

#include <string>

#include "engine/describe/enum.h"

namespace Vornic::MarketingSDK::Core::Ads {

// NotReady is the reason that the reports also count as a missed opportunity.
ENGINE_ENUM(AdFailReason, Unknown, NotReady, DisplayFailed, Offline);
ENGINE_ENUM(AdType, Banner, Interstitial, Rewarded);

/// One paid impression.
struct AdInfo {
    std::string AdUnitID;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeID;
    double Revenue = 0;  ///< US dollars.
    std::string RevenuePrecision;
    AdType adType = AdType::Banner;
};

}  // namespace Vornic::MarketingSDK::Core::Ads
