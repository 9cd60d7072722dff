#pragma once

#include <string>
#include <vector>

#include "engine/describe/forward.h"
#include "marketing/core/sdk_log.h"

namespace Vornic::MarketingSDK::Core::Utilities {

/// Names the enumeration whose members are the cohorts. It goes on any registered class:
///
///     fields.Mark(ABTestEnumAttribute(ABState::Control));
struct ABTestEnumAttribute {
    template <engine::DescribedEnum E>
    explicit ABTestEnumAttribute(E defaultValue)
        : enumeration(&engine::EnumOf<E>()), DefaultValue(engine::NameOf(defaultValue)) {}

    const engine::EnumInfo* enumeration;
    std::string DefaultValue;
};

struct ABTestSettings;

/// Puts a new player into one cohort of the running A/B test, or into none.
class ABTestController {
public:
    void Initialize();

    /// Empty outside the test.
    std::string CurrentCohort() const;
    void SetPlayerCohort(std::string_view cohortName);
    template <engine::DescribedEnum E>
    void SetPlayerCohort(E cohort) {
        SetPlayerCohort(engine::NameOf(cohort));
    }

    /// Empty for a player outside the test's share.
    std::string GetRandomCohort() const;
    const std::vector<std::string>& GetRunningABTestCohorts() const { return _activeCohorts; }
    float GetUserPercentPerCohort() const;
    bool IsUserInActiveCountry() const;
    bool IsAnyActiveCohort() const { return !_activeCohorts.empty(); }

private:
    void RebuildCohorts(const engine::EnumInfo& cohorts);
    void ClearOutdatedCohort();

    engine::Asset<ABTestSettings> _settings;
    std::string _defaultCohortName;
    std::vector<std::string> _activeCohorts;
};

}  // namespace Vornic::MarketingSDK::Core::Utilities
