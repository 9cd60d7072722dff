/*
 * Lists the fields of the A/B test settings for the engine and looks up the cohort picked for
 * debugging.
 */
#include "marketing/core/utilities/ab_test_settings.h"

#include "engine/describe/fields.h"

namespace Vornic::MarketingSDK::Core::Utilities {

void ABCohort::Describe(engine::Fields<ABCohort>& fields) {
    ENGINE_FIELDS(fields, cohortName, isActiveOnIOS, isActiveOnAndroid, isRequired);
}

void PlatformSettings::Describe(engine::Fields<PlatformSettings>& fields) {
    ENGINE_FIELDS(fields, userPercentForTest, activeCountryCodes);
}

void ABTestSettings::Describe(engine::Fields<ABTestSettings>& fields) {
    ENGINE_FIELDS(fields, isActive, testName, abCohorts, iosSettings, androidSettings, cohortNamesForDebug,
                  selectedDebugCohortIndex);
}

// The index is checked at both ends before it is used: with "No Debug" and two cohorts, 2 gives
// the last cohort, while 3 or -1 gives an empty text.
std::string ABTestSettings::SelectedDebugCohort() const {
    const bool listed = selectedDebugCohortIndex >= 0 &&
                        static_cast<std::size_t>(selectedDebugCohortIndex) < cohortNamesForDebug.size();
    return listed ? cohortNamesForDebug[static_cast<std::size_t>(selectedDebugCohortIndex)] : "";
}

}  // namespace Vornic::MarketingSDK::Core::Utilities
