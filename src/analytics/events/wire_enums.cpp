/*
 * Translates between enumeration values and their wire texts. Each table lists the texts by value,
 * so writing is an index into it and reading is a search whose position is the result. A value or
 * text outside the table throws a WireError with the converter's type name.
 */
#include "analytics/events/wire_enums.h"

#include <algorithm>

#include "analytics/events/value_rules.h"

namespace Vornic::Quenfel::Events::JSONConverters {
namespace {

using Texts = std::string_view[];

// Position ties these tables to the enumerations, so a member added or moved there needs the same
// change here.
constexpr Texts kGameTypes{"hyper_casual", "casual"};
constexpr Texts kMarkets{
    "app_store", "google_play", "huawei_app_gallery", "amazon_app_store", "samsung_galaxy_app_store", "unknown"};
constexpr Texts kAdTypes{"banner", "interstitial", "offerwall", "rewarded"};
constexpr Texts kATTStatuses{"not_determined", "restricted", "denied", "authorized"};
constexpr Texts kDiffTypes{"sink", "source"};
constexpr Texts kProgressTypes{"start", "finish", "fail", "skip"};
constexpr Texts kUpgradeTypes{"bundle", "career", "collection", "currency", "detected_from_data", "iap"};
constexpr Texts kReachabilities{"not_reachable", "carrier", "wifi"};

}  // namespace

// The extern declaration in the header gives these constants external linkage; a const at
// namespace scope would otherwise be private to this file.
const WireTextConverter GameTypeConverter{"GameType", kGameTypes};
const WireTextConverter MarketNameConverter{"MarketName", kMarkets};
const WireTextConverter AdTypeConverter{"AdType", kAdTypes};
const WireTextConverter ATTStatusConverter{"AttStatus", kATTStatuses};
const WireTextConverter DiffTypeConverter{"DiffType", kDiffTypes};
const WireTextConverter ProgressTypeConverter{"ProgressType", kProgressTypes};
const WireTextConverter UpgradeTypeConverter{"UpgradeType", kUpgradeTypes};
const WireTextConverter NetworkReachabilityConverter{"NetworkReachability", kReachabilities};

std::string_view WireTextConverter::WriteJson(int value) const {
    // With the four ad types, 0 to 3 pass, while -1 and 4 throw instead of indexing outside the
    // table.
    if (value < 0 || value >= std::ssize(texts)) throw WireError(Direction::Write, typeName);
    return texts[value];
}

int WireTextConverter::ReadJson(std::string_view text) const {
    // The match is exact, including case: "finish" gives 1 for a progress type, "Finish" throws.
    const auto found = std::ranges::find(texts, text);
    if (found == texts.end()) throw WireError(Direction::Read, typeName);
    return static_cast<int>(found - texts.begin());
}

}  // namespace Vornic::Quenfel::Events::JSONConverters
