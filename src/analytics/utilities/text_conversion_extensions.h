/*
 * Copies text to bytes and back one for one. Nothing is checked as UTF-8, zero bytes are kept, and
 * empty input gives empty output.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Between a text and its UTF-8 bytes.
namespace Vornic::Quenfel::Utilities::TextConversionExtensions {

inline std::string ConvertByteToString(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

inline std::vector<std::uint8_t> StringToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace Vornic::Quenfel::Utilities::TextConversionExtensions
