#include "analytics/core/extensions.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Vornic::Quenfel::Core::Extensions {

std::optional<std::string> ToSnakeCase(std::string_view input) {
    if (input.empty()) return std::nullopt;
    std::string snake;
    bool startsWord = true;
    for (const unsigned char c : input) {
        const bool isFirst = std::exchange(startsWord, c == ' ');
        if (std::isspace(c)) continue;
        if (std::isupper(c) || (isFirst && std::islower(c))) snake += '_';
        snake += static_cast<char>(std::tolower(c));
    }
    return snake.starts_with('_') ? snake.substr(1) : snake;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace Vornic::Quenfel::Core::Extensions
