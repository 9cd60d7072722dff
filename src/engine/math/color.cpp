/*
 * Parses hex colour text into float channels, giving nullopt for a wrong length, a missing # or a
 * character that is no hex digit.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) return std::nullopt;
    // Opaque alpha fills the low byte: #FF8000 becomes 0xFF8000FF, so both forms share the shifts
    // below.
    if (!hasAlpha) packed = packed << 8 | 0xFF;
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
