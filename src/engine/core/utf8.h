#pragma once

#include <algorithm>
#include <string_view>

/// Text measured in characters rather than bytes. It is taken to be well-formed.
namespace engine::Utf8 {

constexpr bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

constexpr int Length(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

/// The first characters: all of a shorter text, and none for a count below 1.
constexpr std::string_view Prefix(std::string_view text, int count) {
    return {text.begin(), std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && count-- <= 0; })};
}

}  // namespace engine::Utf8
