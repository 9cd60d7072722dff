#include "analytics/events/wire_enums.h"

#include <algorithm>

#include "analytics/events/value_rules.h"

namespace Vornic::Quenfel::Events::JSONConverters {
namespace {

using Texts = std::string_view[];

constexpr Texts kGameTypes{"hyper_casual", "casual"};
constexpr Texts kMarkets{
    "app_store", "google_play", "huawei_app_gallery", "amazon_app_store", "samsung_galaxy_app_store", "unknown"};
constexpr Texts kAdTypes{"banner", "interstitial", "offerwall", "rewarded"};
constexpr Texts kATTStatuses{"not_determined", "restricted", "denied", "authorized"};
constexpr Texts kDiffTypes{"sink", "source"};
constexpr Texts kProgressTypes{"start", "finish", "fail", "skip"};
constexpr Texts kUpgradeTypes{"bundle", "career", "collection", "currency", "detected_from_data", "iap"};
constexpr Texts kReachabilities{"not_reachable", "carrier", "wifi"};

constexpr WireTextConverter GameTypeConverter{"GameType", kGameTypes};
constexpr WireTextConverter MarketNameConverter{"MarketName", kMarkets};
constexpr WireTextConverter AdTypeConverter{"AdType", kAdTypes};
constexpr WireTextConverter ATTStatusConverter{"AttStatus", kATTStatuses};
constexpr WireTextConverter DiffTypeConverter{"DiffType", kDiffTypes};
constexpr WireTextConverter ProgressTypeConverter{"ProgressType", kProgressTypes};
constexpr WireTextConverter UpgradeTypeConverter{"UpgradeType", kUpgradeTypes};
constexpr WireTextConverter NetworkReachabilityConverter{"NetworkReachability", kReachabilities};

}  // namespace

std::string_view WireTextConverter::WriteJson(int value) const {
    if (value < 0 || value >= std::ssize(texts)) throw WireError(Direction::Write, typeName);
    return texts[value];
}

int WireTextConverter::ReadJson(std::string_view text) const {
    const auto found = std::ranges::find(texts, text);
    if (found == texts.end()) throw WireError(Direction::Read, typeName);
    return static_cast<int>(found - texts.begin());
}

// clang-format off
const WireTextConverter& ConverterOf(GameType) { return GameTypeConverter; }
const WireTextConverter& ConverterOf(MarketName) { return MarketNameConverter; }
const WireTextConverter& ConverterOf(AdType) { return AdTypeConverter; }
const WireTextConverter& ConverterOf(ATTStatus) { return ATTStatusConverter; }
const WireTextConverter& ConverterOf(DiffType) { return DiffTypeConverter; }
const WireTextConverter& ConverterOf(ProgressType) { return ProgressTypeConverter; }
const WireTextConverter& ConverterOf(UpgradeType) { return UpgradeTypeConverter; }
const WireTextConverter& ConverterOf(engine::Reachability) { return NetworkReachabilityConverter; }
// clang-format on

}  // namespace Vornic::Quenfel::Events::JSONConverters
