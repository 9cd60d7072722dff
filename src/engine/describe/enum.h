#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares an enumeration that knows its members' names. Explicit values are plain decimal numbers.
///
///     ENGINE_ENUM(ATTStatus, NotAvailable = -1, NotDetermined, Restricted);
#define ENGINE_ENUM(Name, ...) ENGINE_ENUM_WITH(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define ENGINE_MEMBER_ENUM(Name, ...) ENGINE_ENUM_WITH(friend, Name, __VA_ARGS__)

#define ENGINE_ENUM_WITH(linkage, Name, ...)                     \
    enum class Name : int { __VA_ARGS__ };                       \
    [[maybe_unused]] linkage const char* EnumDeclaration(Name) { \
        return #Name "," #__VA_ARGS__;                           \
    }                                                            \
    static_assert(true)

namespace engine {

struct EnumInfo {
    struct Member {
        std::string_view name;
        int value;
    };

    /// Reads "Name, first, second = 5, third".
    explicit EnumInfo(std::string_view declaration);

    /// Empty for a number that no member has.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view memberName) const;

    std::string_view name;
    std::vector<Member> members;
};

template <class E>
concept DescribedEnum = requires(E value) {
    EnumDeclaration(value);
};

template <DescribedEnum E>
const EnumInfo& EnumOf() {
    static const EnumInfo info(EnumDeclaration(E{}));
    return info;
}

template <DescribedEnum E>
std::string_view NameOf(E value) {
    return EnumOf<E>().NameOf(static_cast<int>(value));
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::optional<int> value = EnumOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Nothing for a number that no member has.
template <DescribedEnum E>
std::optional<E> EnumFromNumber(int number) {
    return EnumOf<E>().NameOf(number).empty() ? std::nullopt : std::optional(static_cast<E>(number));
}

/// All members, in the order of their declaration.
template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Member& member : EnumOf<E>().members) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine
