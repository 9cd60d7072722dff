/*
 * Gives the text forms of a report: a parameter's value and an ad event's name.
 */
#include "marketing/core/analytics/analytics_report.h"

#include <fmt/format.h>

#include "marketing/core/utilities/text.h"

namespace Vornic::MarketingSDK::Core::Analytics {

std::string Parameter::Text() const {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<T, bool>) {
                // Needs its own branch: fmt would write "true" in lower case.
                return Utilities::TruthText(held);
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

std::string AdReport::EventName() const {
    // Interstitial with ShowFailed gives "InterstitialAdShowFailed".
    const char* joint = moment == AdMoment::MissedOpportunity ? "" : "Ad";
    return fmt::format("{}{}{}", engine::NameOf(type), joint, engine::NameOf(moment));
}

}  // namespace Vornic::MarketingSDK::Core::Analytics
