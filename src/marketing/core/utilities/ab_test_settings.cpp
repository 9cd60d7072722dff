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
    ENGINE_FIELDS(fields, isActive, testName, abCohorts, iosSettings, androidSettings);
}

}  // namespace Vornic::MarketingSDK::Core::Utilities
