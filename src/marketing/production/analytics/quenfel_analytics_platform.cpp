/*
 * Turns level and ad reports into calls to the static Quenfel client. A level goes through
 * QuenfelAdapter without the caller's extra parameters. An ad report is sorted by its moment:
 * impressions and failed shows each have a helper that builds the client's arguments, and other
 * moments send nothing.
 */
#include "marketing/production/analytics/quenfel_analytics_platform.h"

#include "analytics/core/extensions.h"
#include "game/analytics/quenfel_adapter.h"
#include "marketing/core/settings.h"
#include "marketing/core/utilities/user_utils.h"

namespace Vornic::MarketingSDK::Production::Analytics {
namespace {

using namespace Core::Analytics;
using Core::Ads::AdType;
using Quenfel::Core::Extensions::ToSnakeCase;
using Client = Quenfel::Core::Quenfel;
using ClientAdType = Quenfel::Events::AdType;

// Whatever is neither banner nor interstitial counts as Rewarded, so a new AdType would be sent as
// rewarded until it gets a case here.
ClientAdType ClientTypeOf(AdType type) {
    if (type == AdType::Banner) return ClientAdType::Banner;
    return type == AdType::Interstitial ? ClientAdType::Interstitial : ClientAdType::Rewarded;
}

void SendImpression(const AdReport& report) {
    // A banner is named after its screen, other ads after their origin. When the conversion gives
    // no text, a rewarded ad gets an empty name and the others get "default".
    const std::string& place = report.type == AdType::Banner ? report.gameScreen : report.origin;
    const std::string adName = ToSnakeCase(place).value_or(report.type == AdType::Rewarded ? "" : "default");
    // Negative revenue is raised to zero: -1 is sent as 0.0, while 0.02 stays 0.02.
    Client::SendAdImpressionEvent(adName, ClientTypeOf(report.type), std::max(0.0, report.info.Revenue), "usd",
                                  report.info.NetworkName, report.info.Placement,
                                  ToSnakeCase(report.gameScreen).value_or(""));
}

void SendError(const AdReport& report) {
    Client::SendAdErrorEvent(
        "ad_error", {ToSnakeCase(engine::NameOf(report.failReason)).value_or(""), static_cast<int>(report.failReason),
                     ClientTypeOf(report.type), ToSnakeCase(report.origin).value_or(""), std::nullopt, std::nullopt});
}

}  // namespace

QuenfelAnalyticsPlatform::QuenfelAnalyticsPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings)
    : AnalyticsPlatformBase(monoHandler, sdkSettings, "Quenfel"), userId(Core::Utilities::UserUtils::UserId()) {
    if (settings.isActiveQuenfel) InitializeFinished();
}

void QuenfelAnalyticsPlatform::LogLevelEvent(int levelProgressIndex, Text levelID, LevelStatus status,
                                             std::optional<float> time, const std::optional<Parameters>&) {
    QuenfelAdapter::SendLevelEvent(levelProgressIndex, status, levelID, time);
}

void QuenfelAnalyticsPlatform::LogAdEvent(const AdReport& report) {
    if (report.moment == AdMoment::Impression) SendImpression(report);
    if (report.moment == AdMoment::ShowFailed) SendError(report);
}

}  // namespace Vornic::MarketingSDK::Production::Analytics
