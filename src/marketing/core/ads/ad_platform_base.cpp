/*
 * Works out whether the device counts as a tablet and how tall a banner is in pixels, and keeps
 * the rewarded ad's flags in step with the events raised for its showing and closing.
 */
#include "marketing/core/ads/ad_platform_base.h"

#include "engine/host/host.h"

namespace Vornic::MarketingSDK::Core::Ads {
namespace {

// In density-independent points.
constexpr engine::Vec2 BannerPhoneSize{320, 50};
constexpr engine::Vec2 BannerTabletSize{728, 90};
constexpr float kPointsPerInch = 160;

constexpr float kSmallestTabletPixels = 800;
constexpr float kSmallestTabletInches = 6.5f;

}  // namespace

bool AdPlatformBase::IsTablet() {
    const engine::Screen& screen = engine::RunHost().screen;
    const engine::Vec2 size = screen.Size();
    const engine::DevicePlatform platform = engine::RunHost().device.Facts().platform;
    const bool isPhoneSystem =
        platform == engine::DevicePlatform::Android || platform == engine::DevicePlatform::IPhone;
    // The density check also guards the division. A screen of 2400 by 1080 at density 420 measures
    // about 6.3 inches across and is no tablet; 2560 by 1600 at 320 gives about 9.4 and is one.
    return isPhoneSystem && std::max(size.x, size.y) >= kSmallestTabletPixels && screen.Density() > 0 &&
           glm::length(size) / screen.Density() >= kSmallestTabletInches;
}

float AdPlatformBase::BannerHeightOn(bool tablet) {
    const engine::Screen& screen = engine::RunHost().screen;
    // At density 320 the phone banner takes 50 * 320 / 160 = 100 pixels, plus the safe area.
    return (tablet ? BannerTabletSize : BannerPhoneSize).y * screen.Density() / kPointsPerInch + screen.SafeArea().y;
}

void AdPlatformBase::RewardedShowed(Unit unit) {
    IsRewardedActive = true;
    OnRewardedShowed.Raise(unit);
}

void AdPlatformBase::RewardedShowFinished(Unit unit, bool success, bool rewardEarned) {
    // Both flags are cleared before the event, so its subscribers see the ad as over; the reward
    // reaches them as an argument.
    IsRewardedActive = false;
    IsRewardEarned = false;
    OnRewardedClosed.Raise(unit, success, rewardEarned);
}

}  // namespace Vornic::MarketingSDK::Core::Ads
