#pragma once

namespace Vornic::MarketingSDK::Core::RemoteConfig {

/// Marks a registered class whose described static fields are remote values: a field's name is its key, and its
/// built-in value the default.
///
///     void RemoteConfigs::Describe(engine::Fields<RemoteConfigs>& fields) {
///         fields.Mark(RemoteConfigDefinitionClassAttribute{});
///         ENGINE_FIELDS(fields, CurrentABID);
///     }
struct RemoteConfigDefinitionClassAttribute {};

}  // namespace Vornic::MarketingSDK::Core::RemoteConfig
