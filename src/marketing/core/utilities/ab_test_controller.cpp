/*
 * Draws a player into a cohort at random and keeps the result in the preferences, so that later
 * launches read it back. Initialize does the work in a fixed order: it loads the settings, matches
 * their cohorts to the marked enumeration, gathers those active on Android, drops a stale cohort
 * and only then decides whether to draw. SetPlayerCohort is the one place that stores a cohort,
 * and it also passes it to analytics while the test is active.
 */
#include "marketing/core/utilities/ab_test_controller.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/describe/registry.h"
#include "engine/host/host.h"
#include "engine/host/product.h"
#include "engine/storage/preferences.h"
#include "marketing/core/analytics/analytics_manager.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/utilities/ab_test_settings.h"

namespace Vornic::MarketingSDK::Core::Utilities {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view kCohortKey = "ABTestPlayerCohort";
constexpr std::string_view kVersionKey = "ABTestPlayerVersion";
constexpr std::string_view kFirstLaunchKey = "IsFirstAppLaunchABTest";

/// From a locale such as "en_US".
std::optional<Helper::Countries> DeviceCountry() {
    const std::string_view locale = engine::RunHost().device.Facts().locale;
    const std::size_t separator = locale.find_last_of("_-");
    if (separator == locale.npos) return std::nullopt;
    // "en_US" gives "US", and the search from the end makes "zh_Hant_TW" give "TW".
    return engine::EnumFromName<Helper::Countries>(locale.substr(separator + 1, 2));
}

}  // namespace

void ABTestController::Initialize() {
    _settings = engine::Content::FindAsset<ABTestSettings>("ABTestSettings");
    if (!_settings) {
        engine::Log::Warning(
            "Can't find ABTestSettings file. Please check you have created the file using "
            "Assets/Create/Vornic/AB Test Settings");
        return;
    }
    const auto marked = engine::RunRegistry().TypesMarked<ABTestEnumAttribute>();
    // The cohorts are rebuilt only when exactly one type carries the mark; with none or several
    // there is no single enumeration to follow, and the test is switched off below.
    if (marked.size() == 1) {
        const ABTestEnumAttribute& attribute = *marked.front()->markers.Find<ABTestEnumAttribute>();
        _defaultCohortName = attribute.DefaultValue;
        RebuildCohorts(*attribute.enumeration);
    }
    for (const ABCohort& cohort : _settings->abCohorts) {
        if (cohort.isActiveOnAndroid) _activeCohorts.push_back(cohort.cohortName);
    }
    ClearOutdatedCohort();

    if (marked.size() != 1 || !IsAnyActiveCohort() || !IsUserInActiveCountry()) _settings->isActive = false;
    // The mark is set before the draw and whatever its result, so a player drawn into no cohort is
    // not drawn again. A launch with the test inactive leaves it unset, and a later one may still
    // draw.
    if (_settings->isActive && !Preferences::Has(kFirstLaunchKey)) {
        Preferences::SetInt(kFirstLaunchKey, 1);
        SetPlayerCohort(GetRandomCohort());
    }
    SDKLog::Debug(fmt::format("A/B test cohort: '{}'", CurrentCohort()));
}

// Makes the list follow the enumeration: a cohort keeps its switches if its name was there before,
// a new one starts with them off, and one whose name is gone is dropped.
void ABTestController::RebuildCohorts(const engine::EnumInfo& cohorts) {
    const std::vector<ABCohort> earlier = std::exchange(_settings->abCohorts, {});
    _settings->cohortNamesForDebug = {"No Debug"};
    for (const engine::EnumInfo::Member& member : cohorts.members) {
        const auto same = std::ranges::find(earlier, member.name, &ABCohort::cohortName);
        ABCohort cohort = same != earlier.end() ? *same : ABCohort{std::string(member.name)};
        cohort.isRequired = member.name == _defaultCohortName;
        _settings->abCohorts.push_back(std::move(cohort));
        _settings->cohortNamesForDebug.emplace_back(member.name);
    }
}

void ABTestController::ClearOutdatedCohort() {
    const std::string cohort = CurrentCohort();
    if (cohort.empty()) return;
    const bool isRunning = std::ranges::find(_activeCohorts, cohort) != _activeCohorts.end();
    // A cohort lasts for one product version. Clearing it leaves the first-launch mark in place,
    // so Initialize does not draw another.
    if (!isRunning || Preferences::GetString(kVersionKey) != engine::Product::Version()) SetPlayerCohort("");
}

std::string ABTestController::CurrentCohort() const {
    return _settings ? Preferences::GetString(kCohortKey) : "";
}

void ABTestController::SetPlayerCohort(std::string_view cohortName) {
    Preferences::SetString(kCohortKey, cohortName);
    Preferences::SetString(kVersionKey, engine::Product::Version());
    // The cohort is stored even when analytics is not told, as for a cleared cohort or an inactive
    // test.
    if (!_settings || !_settings->isActive || cohortName.empty()) return;
    if (auto* analytics = MarketingSDK::Analytics()) analytics->UpdateABTestData(_settings->testName, CurrentCohort());
}

std::string ABTestController::GetRandomCohort() const {
    const float draw = engine::Random().Value();
    for (std::size_t i = 0; i < _activeCohorts.size(); ++i) {
        // Each cohort owns an equal slice from 0 upwards. With a share of 0.2 and two cohorts a
        // slice is 0.1: a draw of 0.05 takes the first, 0.15 the second, and 0.5 none.
        if (draw < GetUserPercentPerCohort() * static_cast<float>(i + 1)) return _activeCohorts[i];
    }
    return "";
}

float ABTestController::GetUserPercentPerCohort() const {
    if (!IsAnyActiveCohort()) return 0;
    return _settings->androidSettings.userPercentForTest / static_cast<float>(_activeCohorts.size());
}

bool ABTestController::IsUserInActiveCountry() const {
    const std::optional<Helper::Countries> country = DeviceCountry();
    // An unknown country counts as outside the test, and so does each country when the list is
    // empty.
    return _settings && country && std::ranges::count(_settings->androidSettings.activeCountryCodes, *country) > 0;
}

}  // namespace Vornic::MarketingSDK::Core::Utilities
