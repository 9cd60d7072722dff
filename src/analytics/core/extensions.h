#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vornic::Quenfel::Core::Extensions {

/// "ad not ready" and "AdNotReady" both give "ad_not_ready". Nothing for the empty text.
std::optional<std::string> ToSnakeCase(std::string_view input);
std::string ToLower(std::string_view text);

}  // namespace Vornic::Quenfel::Core::Extensions
