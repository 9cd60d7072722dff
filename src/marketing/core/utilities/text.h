#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/date_time.h"

namespace Vornic::MarketingSDK::Core::Utilities {

/// A truth value as the layer's log lines and the services spell it.
inline const char* TruthText(bool value) {
    return value ? "True" : "False";
}

/// As "2025-06-21 14:30:00".
std::string DateText(engine::DateTime time);

std::string_view Trim(std::string_view text);
std::string RemoveWhitespace(std::string_view text);
/// Of ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);
/// Keeps empty pieces, so that an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);

/// Nothing unless all of the text, but for blanks around it, is a number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace Vornic::MarketingSDK::Core::Utilities
