/*
 * Parses the text of an enumeration's declaration into a name and a list of members, then searches
 * that list in either direction. The names are views into the text, which must outlive the
 * EnumInfo.
 */
#include "engine/describe/enum.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::string_view TakeUntilComma(std::string_view& rest) {
    const std::string_view part = rest.substr(0, rest.find(','));
    // The last part has no comma after it, so the cut is limited to what is left.
    rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    return Trimmed(part);
}

}  // namespace

EnumInfo::EnumInfo(std::string_view declaration) : name(TakeUntilComma(declaration)) {
    for (int value = 0; !declaration.empty(); ++value) {
        const std::string_view member = TakeUntilComma(declaration);
        const std::size_t equals = member.find('=');
        // Later members count on from an explicit value: after "NotAvailable = -1" the loop's
        // increment gives NotDetermined 0.
        if (equals != std::string_view::npos) value = std::stoi(std::string(member.substr(equals + 1)));
        members.push_back({Trimmed(member.substr(0, equals)), value});
    }
}

std::string_view EnumInfo::NameOf(int value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumInfo::ValueOf(std::string_view memberName) const {
    const auto found = std::ranges::find(members, memberName, &Member::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace engine
