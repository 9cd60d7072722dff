#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct FieldInfo;
}

// Remote values travel as text: a truth value as 1 or 0, a list as its elements joined by underscores.
namespace Vornic::MarketingSDK::Core::RemoteConfig {

inline constexpr char ArraySeperatorChar = '_';

/// The static fields of every marked class, in the order of registration.
std::vector<const engine::FieldInfo*> GetRemoteFields();
/// The fields' present values by name. Of two fields with one name the first counts, and an error is logged.
std::map<std::string, std::string> GetDefaultValuesDictionary(const std::vector<const engine::FieldInfo*>& fields);
/// Throws std::invalid_argument, and leaves the field as it was, when the text is no value of the field's type. A field
/// of a type that cannot be remote is left alone.
void SetRemoteField(const engine::FieldInfo& field, std::string_view text);

}  // namespace Vornic::MarketingSDK::Core::RemoteConfig
