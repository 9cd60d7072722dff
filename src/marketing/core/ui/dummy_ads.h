#pragma once

#include <functional>

#include "engine/ui/controls.h"

// The placeholders that stand where ads would be. Each is hidden until it is shown.
namespace Vornic::MarketingSDK::Core::UI {

class DummyBannerAd : public engine::Component {
public:
    static void Describe(engine::Fields<DummyBannerAd>& fields);

    /// A height of 0 keeps the one it has.
    void ShowAd(float height);
    void HideAd() { Hide(); }

private:
    void OnCreate() override { Hide(); }

    engine::Ref<engine::Image> backgroundImage;
};

/// Covers the screen and stops the game's time until it is closed.
class DummyFullScreenAd : public engine::Component {
public:
    static void Describe(engine::Fields<DummyFullScreenAd>& fields);

    void ShowAd(std::function<void(bool rewardEarned)> closeCallback);

    engine::Ref<engine::Button> closeButton;

protected:
    void OnCreate() override;
    void Close(bool rewardEarned);

private:
    void CloseButtonClicked() { Close(false); }

    std::function<void(bool)> _closeCallback;
};

class DummyInterstitialAd : public DummyFullScreenAd {};

class DummyRewardedAd : public DummyFullScreenAd {
public:
    static void Describe(engine::Fields<DummyRewardedAd>& fields);

    engine::Ref<engine::Button> claimButton;

private:
    void OnCreate() override;
    void ClaimButtonClicked() { Close(true); }
};

}  // namespace Vornic::MarketingSDK::Core::UI
