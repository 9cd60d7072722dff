#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "marketing/core/analytics/analytics_report.h"

// The game's calls on the marketing layer. The game plays without that layer too.

/// A callback runs once, perhaps before the call returns, unless its owner is gone by then. Without the marketing
/// layer an interstitial completes at once and a reward is not earned.
namespace GameAds {

void ShowInterstitial(engine::Ref<const engine::Tracked> owner, std::function<void()> onClosed, std::string_view origin,
                      std::string_view gameScreen);
void ShowRewarded(engine::Ref<const engine::Tracked> owner, std::function<void(bool earned)> onResult,
                  std::string_view origin, std::string_view gameScreen);
void HideBanner();

}  // namespace GameAds

namespace GameReports {

using Vornic::MarketingSDK::Core::Analytics::LevelStatus;
using Vornic::MarketingSDK::Core::Analytics::Parameters;

void UpdateLevel(int levelNumber);
void LogLevelEvent(int levelNumber, std::string_view levelID, LevelStatus status, float seconds);
void LogEvent(const std::string& name, const Parameters& parameters);

}  // namespace GameReports
