/*
 * Small text helpers that treat their input as single bytes and do not consult the locale.
 */
#include "marketing/core/utilities/text.h"

#include <fmt/format.h>

namespace Vornic::MarketingSDK::Core::Utilities {
namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";

}  // namespace

std::string DateText(engine::DateTime time) {
    const engine::DateTime::Parts at = time.ToParts();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

// The result is a view into the caller's text and must not outlive it. For "  ab " first is 2 and
// the last kept letter is at 3, so the length is 3 + 1 - 2 = 2.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhitespace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhitespace) + 1 - first);
}

std::string RemoveWhitespace(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char letter) { return kWhitespace.find(letter) != kWhitespace.npos; });
    return kept;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one empty piece makes "a,,b" give "a", "" and "b", and a closing separator
    // give an empty last piece.
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace Vornic::MarketingSDK::Core::Utilities
