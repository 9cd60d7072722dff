#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "marketing/core/ads/ad_info.h"

namespace Vornic::MarketingSDK::Core::Analytics {

ENGINE_ENUM(LevelStatus, Fail, Success, Start, Skip);

/// One named value of an event. An enumeration goes in as its member's name.
struct Parameter {
    using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

    /// Empty for no value; "True" or "False"; numbers with a decimal point.
    std::string Text() const;

    std::string name;
    Value value;
};
using Parameters = std::vector<Parameter>;

ENGINE_ENUM(AdMoment, LoadRequested, Loaded, Shown, ShowFailed, Clicked, MissedOpportunity, RewardEarned, Impression);

/// Something that happened to an ad. What its moment does not call for stays empty.
struct AdReport {
    /// The name that the services share: "BannerAdShown", "RewardedMissedOpportunity" and so on.
    std::string EventName() const;
    /// It is about a rewarded ad that the player asked for, not about loading one.
    bool IsOfRewardedOffer() const {
        return type == Ads::AdType::Rewarded && moment != AdMoment::LoadRequested && moment != AdMoment::Loaded;
    }

    Ads::AdType type;
    AdMoment moment;
    std::string adPlatformID;
    std::string adUnitID;
    std::string origin;
    std::string gameScreen;
    Ads::AdFailReason failReason = Ads::AdFailReason::Unknown;
    Ads::AdInfo info;
};

}  // namespace Vornic::MarketingSDK::Core::Analytics
