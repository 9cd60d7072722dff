/*
 * Checks texts before they go onto the wire or after they come off it. TextCheck::Apply counts the
 * characters while validating the UTF-8, then tests the limits and an optional pattern, and
 * reports any failure as a WireError that names the direction and type.
 */
#include "analytics/events/value_rules.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/crypto/crypto.h"

namespace Vornic::Quenfel::Events {

WireError::WireError(Direction direction, std::string_view typeName)
    : runtime_error(
          fmt::format("Cannot {} type {}", direction == Direction::Write ? "marshal" : "unmarshal", typeName)) {}

namespace JSONConverters {
namespace {

/// Nothing for bytes that are not UTF-8: stray or missing continuations, overlong forms, surrogates.
std::optional<std::size_t> CountCharacters(std::string_view text) {
    // Indexed by length in bytes: the smallest character that needs that many. The bytes C0 80
    // decode to 0, below 0x80, and are refused as overlong.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer character. A
        // single one marks a continuation byte, which can't come first.
        const int length = std::countl_one(lead);
        if (length == 0) continue;
        if (length == 1 || length > 4) return std::nullopt;
        // Keeps the lead byte's data bits. For E2 82 AC the length is 3 and the mask 0x0F, leaving
        // 2; the two continuations make it 0x20AC, counted as one character.
        char32_t character = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i, ++at) {
            // The end is tested first, so a character cut short is refused without reading past
            // the text.
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return std::nullopt;
            character = character << 6 | (text[at] & 0x3F);
        }
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        if (character < kSmallestOfLength[length] || character > 0x10FFFF || isSurrogate) return std::nullopt;
    }
    return count;
}

/// In the shape, x is any hexadecimal digit, and y one from 8 to b.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape, [](unsigned char c, char wanted) {
        if (wanted == 'x') return std::isxdigit(c) != 0;
        return wanted == 'y' ? std::string_view("89ABab").find(static_cast<char>(c)) != std::string_view::npos
                             : static_cast<char>(c) == wanted;
    });
}

}  // namespace

bool IsDigits(std::string_view text) {
    // True for an empty text, so a caller that needs a digit must also set a minimum length.
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsGuid(std::string_view text) {
    return HasShape(text, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
}

bool IsVersion4Guid(std::string_view text) {
    return engine::IsVersion4Guid(text);
}

bool IsIPAddress(std::string_view text) {
    // inet_pton needs a terminated string, which a view does not promise. The copy would be read
    // only up to a zero byte, so a text containing one is refused below.
    const std::string terminated(text);
    in6_addr address{};
    return text.find('\0') == text.npos && (inet_pton(AF_INET, terminated.c_str(), &address) == 1 ||
                                            inet_pton(AF_INET6, terminated.c_str(), &address) == 1);
}

void TextCheck::Apply(std::string_view text, Direction direction) const {
    const std::optional<std::size_t> length = CountCharacters(text);
    if (!length || *length < minimum || *length > maximum || (pattern && !pattern(text))) {
        throw WireError(direction, typeName);
    }
}

}  // namespace JSONConverters
}  // namespace Vornic::Quenfel::Events
