/*
 * Passes the game's ad and analytics calls on to the marketing SDK, fetching the manager anew on
 * each call and testing it for null. The two ad calls answer their callback themselves when there
 * is no ad manager; with one, they hand it over in a wrapper that drops the answer once the owner
 * is gone. The banner call and the reports do nothing without their manager.
 */
#include "game/flow/game_marketing.h"

#include "marketing/core/ads/ad_manager.h"
#include "marketing/core/analytics/analytics_manager.h"
#include "marketing/core/marketing_sdk.h"

using Vornic::MarketingSDK::Core::MarketingSDK;

namespace {

template <class... Args>
std::function<void(Args...)> WhileAlive(engine::Ref<const engine::Tracked> owner, std::function<void(Args...)> call) {
    // The lambda holds its own copies of the ref and the callback, so it can outlive the call that
    // made it. The owner is tested when the answer comes, not when the ad is asked for.
    return [owner, call = std::move(call)](Args... args) {
        if (owner) call(args...);
    };
}

}  // namespace

void GameAds::ShowInterstitial(engine::Ref<const engine::Tracked> owner, std::function<void()> onClosed,
                               std::string_view origin, std::string_view gameScreen) {
    auto* ads = MarketingSDK::Ads();
    // Runs inside the caller's own call, without a test of the owner, so the caller must have its
    // state ready before it asks for an ad.
    if (!ads) return onClosed();
    ads->ShowInterstitial(WhileAlive(owner, std::move(onClosed)), std::string(origin), std::string(gameScreen));
}

void GameAds::ShowRewarded(engine::Ref<const engine::Tracked> owner, std::function<void(bool)> onResult,
                           std::string_view origin, std::string_view gameScreen) {
    auto* ads = MarketingSDK::Ads();
    if (!ads) return onResult(false);
    ads->ShowRewarded(WhileAlive(owner, std::move(onResult)), std::string(origin), std::string(gameScreen));
}

void GameAds::HideBanner() {
    if (auto* ads = MarketingSDK::Ads()) ads->HideBanner();
}

void GameReports::UpdateLevel(int levelNumber) {
    if (auto* analytics = MarketingSDK::Analytics()) analytics->UpdateLevel(levelNumber);
}

void GameReports::LogLevelEvent(int levelNumber, std::string_view levelID, LevelStatus status, float seconds) {
    auto* analytics = MarketingSDK::Analytics();
    if (analytics) analytics->LogLevelEvent(levelNumber, std::string(levelID), status, seconds);
}

void GameReports::LogEvent(const std::string& name, const Parameters& parameters) {
    if (auto* analytics = MarketingSDK::Analytics()) analytics->LogGenericEventWithParams(name, parameters);
}
