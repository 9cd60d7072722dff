#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/describe/enum.h"
#include "engine/math/color.h"

namespace services {

/// AppLovin MAX's ad mediation.
class MaxSdk {
public:
    ENGINE_MEMBER_ENUM(Format, Banner, Interstitial, Rewarded);
    ENGINE_MEMBER_ENUM(BannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft,
                       BottomCenter, BottomRight);
    ENGINE_MEMBER_ENUM(ConsentDialogState, Unknown, Applies, DoesNotApply);

    struct Configuration {
        ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
        std::string countryCode;
    };
    struct Ad {
        std::string unit, format, networkName, networkPlacement, placement, creativeId;
        double revenue = 0;  ///< US dollars.
        std::string revenuePrecision;
    };
    struct Error {
        std::string code, message;
    };

    virtual ~MaxSdk() = default;

    engine::Event<const Configuration&> onInitialized;
    engine::Event<Format> onLoaded, onDisplayed, onClicked, onHidden;
    engine::Event<Format, const Error&> onLoadFailed, onDisplayFailed;
    engine::Event<Format, const Ad&> onRevenuePaid;
    engine::Event<> onRewardReceived;  ///< Ahead of that ad's onHidden.

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual bool IsTablet() const = 0;

    /// Loads it too.
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& unit, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    // For an interstitial or a rewarded ad.
    virtual void Load(Format format, const std::string& unit) = 0;
    virtual bool IsReady(Format format, const std::string& unit) const = 0;
    virtual void Show(Format format, const std::string& unit) = 0;
};

}  // namespace services
