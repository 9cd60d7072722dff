/*
 * Defines a four-channel colour value with plain arithmetic and a few constants. No operator
 * clamps, so results can leave 0 to 1 and the caller must bring them back where that matters.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Channels from 0 to 1, as a screen shows them (sRGB), not multiplied by alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha takes part like the other channels: the sum of two opaque colours has alpha 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too; use WithAlpha afterwards to keep the opacity.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
