#pragma once

#include <optional>

#include "engine/describe/enum.h"

/// The member that a stored number names, if any. The number may be of any size, or not even whole.
template <class Enum>
std::optional<Enum> StoredMember(double number) {
    for (const Enum member : engine::EnumValues<Enum>()) {
        if (static_cast<int>(member) == number) return member;
    }
    return std::nullopt;
}
