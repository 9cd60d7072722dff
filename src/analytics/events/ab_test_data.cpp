/*
 * Maps A/B tests to their wire keys and keeps the player's tests in a list, matched by test id
 * rather than by key. One Describe serves both reading and writing.
 */
#include "analytics/events/ab_test_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/describe/fields.h"
#include "marketing/core/remote_config/remote_config_definition.h"

namespace Vornic::Quenfel {
namespace Events::Data {

void ABTestData::Describe(Keys& keys) {
    keys.Always("is_for_new_user", IsForNewUser);
    keys.Always("test_id", TestId, Rules::AtLeast{0});
    keys.Always("test_name", TestName, Rules::MinLength(0));
    keys.Always("test_variant", TestVariant);
}

void ABTestMap::AddOrUpdate(const ABTestData& test) {
    // Searches from the back, so if two entries share an id, the later one is updated.
    const auto known =
        std::find_if(entries.rbegin(), entries.rend(), [&](auto& entry) { return entry.second.TestId == test.TestId; });
    if (known == entries.rend()) {
        // With two entries held, the next becomes "ab_test_3".
        entries.emplace_back(fmt::format("ab_test_{0}", entries.size() + 1), test.Clone());
    } else {
        known->second.From(test);
    }
}

void ABTestMap::Describe(Keys& keys) {
    if (!keys.IsWriting()) {
        // When reading, the list can't know its keys yet, so each name found gets a blank entry
        // for the loop below to fill.
        for (Text& key : keys.Names()) entries.emplace_back(std::move(key), ABTestData());
    }
    for (auto& [key, test] : entries) keys.Always(key, test);
}

}  // namespace Events::Data

void ABRemoteConfigs::Describe(engine::Fields<ABRemoteConfigs>& fields) {
    fields.Mark(MarketingSDK::Core::RemoteConfig::RemoteConfigDefinitionClassAttribute{});
    ENGINE_FIELDS(fields, ABTestConfig1, ABTestConfig2, ABTestConfig3, ABTestConfig4, ABTestConfig5, ABTestConfig6,
                  ABTestConfig7, ABTestConfig8, ABTestConfig9, ABTestConfig10);
}

}  // namespace Vornic::Quenfel
