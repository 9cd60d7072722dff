#pragma once

#include "analytics/events/analytic_data.h"
#include "engine/core/run_static.h"

namespace Vornic::Quenfel {
namespace Events::Data {

/// The variant of one A/B test that this player has.
struct ABTestData : WireObject {
    ABTestData() = default;
    ABTestData(bool isForNewUser, Long testId, Text testName, Text testVariant)
        : IsForNewUser(isForNewUser),
          TestId(testId),
          TestName(std::move(testName)),
          TestVariant(std::move(testVariant)) {}
    void Describe(Keys& keys) override;

    static ABTestData FromJson(std::string_view json) { return Data::FromJson<ABTestData>(json); }
    ABTestData Clone() const { return *this; }
    void From(const ABTestData& source) { *this = source; }

    bool IsForNewUser = false;
    Long TestId = 0;
    Text TestName;
    Text TestVariant;
};

/// All of the player's tests, under "ab_test_1", "ab_test_2" and so on in the order they became known.
class ABTestMap : public WireObject {
public:
    /// A test whose id is known already keeps its key.
    void AddOrUpdate(const ABTestData& test);
    void Describe(Keys& keys) override;

private:
    std::vector<std::pair<Text, ABTestData>> entries;
};

}  // namespace Events::Data

/// Remote values: each is empty, or one ABTestData as JSON.
struct ABRemoteConfigs {
    static void Describe(engine::Fields<ABRemoteConfigs>& fields);

    static constexpr int kCount = 10;
    static inline engine::RunStatic<std::string> ABTestConfig1, ABTestConfig2, ABTestConfig3, ABTestConfig4,
        ABTestConfig5, ABTestConfig6, ABTestConfig7, ABTestConfig8, ABTestConfig9, ABTestConfig10;
};

}  // namespace Vornic::Quenfel
