#include "marketing/core/ui/dummy_ads.h"

#include "engine/describe/fields.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"

namespace Vornic::MarketingSDK::Core::UI {

void DummyBannerAd::Describe(engine::Fields<DummyBannerAd>& fields) {
    ENGINE_FIELDS(fields, backgroundImage);
}

void DummyBannerAd::ShowAd(float height) {
    Show();
    // A height of 0 keeps the one that the template came with.
    if (engine::Approximately(height, 0)) return;
    auto& box = backgroundImage->Owner().Get<engine::Box>();
    box.SetSize({box.Size().x, height});
}

void DummyFullScreenAd::Describe(engine::Fields<DummyFullScreenAd>& fields) {
    ENGINE_FIELDS(fields, closeButton);
}

void DummyFullScreenAd::OnCreate() {
    closeButton->onClick.Subscribe(this, &DummyFullScreenAd::CloseButtonClicked);
    Hide();
}

void DummyFullScreenAd::ShowAd(std::function<void(bool)> closeCallback) {
    _closeCallback = std::move(closeCallback);
    Show();
    engine::Time::SetScale(0);
}

void DummyFullScreenAd::Close(bool rewardEarned) {
    engine::Time::SetScale(1);
    Hide();
    // The member is emptied before the call, so the callback may show the ad again without its new
    // callback being lost, and a second Close reports nothing.
    if (const auto callback = std::exchange(_closeCallback, nullptr)) callback(rewardEarned);
}

void DummyRewardedAd::Describe(engine::Fields<DummyRewardedAd>& fields) {
    fields.Base<DummyFullScreenAd>();
    ENGINE_FIELDS(fields, claimButton);
}

void DummyRewardedAd::OnCreate() {
    claimButton->onClick.Subscribe(this, &DummyRewardedAd::ClaimButtonClicked);
    // The base connects the close button and hides the ad; without this call it would start out
    // visible.
    DummyFullScreenAd::OnCreate();
}

}  // namespace Vornic::MarketingSDK::Core::UI
