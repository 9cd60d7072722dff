#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/describe/type_info.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

// What the save service's writer and reader must agree on.
namespace Vornic::Utility::GenericUtilities {

/// A date is stored as one 64-bit number: its ticks, with its kind in the two bits above them.
inline constexpr int kDateKindShift = 62;

/// Where a field that is saved lies; null for any other member. With a null instance, only static fields are saved.
inline void* SavedAddress(const engine::FieldInfo& field, void* instance) {
    return instance || field.staticAddress ? field.Address(instance) : nullptr;
}

/// Calls `visit(name, float&)` for each component of a vector, a rotation, a colour or a rectangle.
template <class Visitor>
void ForEachComponent(engine::ValueKind kind, void* value, Visitor visit) {
    const auto each = [&](std::array<const char*, 4> names, auto&... components) {
        std::size_t index = 0;
        (visit(names[index++], components), ...);
    };
    constexpr std::array kAxes{"x", "y", "z", "w"};
    if (kind == engine::ValueKind::Vec2) {
        auto& vector = *static_cast<engine::Vec2*>(value);
        each(kAxes, vector.x, vector.y);
    } else if (kind == engine::ValueKind::Vec3) {
        auto& vector = *static_cast<engine::Vec3*>(value);
        each(kAxes, vector.x, vector.y, vector.z);
    } else if (kind == engine::ValueKind::Vec4) {
        auto& vector = *static_cast<engine::Vec4*>(value);
        each(kAxes, vector.x, vector.y, vector.z, vector.w);
    } else if (kind == engine::ValueKind::Quat) {
        auto& rotation = *static_cast<engine::Quat*>(value);
        each(kAxes, rotation.x, rotation.y, rotation.z, rotation.w);
    } else if (kind == engine::ValueKind::Color) {
        auto& color = *static_cast<engine::Color*>(value);
        each({"r", "g", "b", "a"}, color.r, color.g, color.b, color.a);
    } else if (kind == engine::ValueKind::Rect) {
        auto& rect = *static_cast<engine::Rect*>(value);
        each({"x", "y", "width", "height"}, rect.x, rect.y, rect.width, rect.height);
    }
}

}  // namespace Vornic::Utility::GenericUtilities
