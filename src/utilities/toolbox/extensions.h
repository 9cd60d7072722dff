#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/describe/enum.h"
#include "engine/scene/object.h"

namespace Vornic::Utility::GenericUtilities {

/// Shorthands for lists and scene objects. A grid is a list of equally long rows.
namespace Extensions {

template <class Grid>
auto GetRowCopy(const Grid& grid, std::size_t row) {
    return std::vector(grid.at(row).begin(), grid.at(row).end());
}

template <class Grid>
auto GetColumnCopy(const Grid& grid, std::size_t column) {
    std::vector<typename Grid::value_type::value_type> copy;
    for (const auto& row : grid) copy.push_back(row.at(column));
    return copy;
}

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::ranges::swap(list[count - 1], list[engine::Random().Range(0, count)]);
    }
}

/// In the world, over the object and all that is shown below it; zero bounds when there is nothing.
engine::Bounds CalculateCumulativeBoundsByRenderer(const engine::Object& object);
engine::Bounds CalculateCumulativeBoundsByCollider(const engine::Object& object);

void SetParentAndResetTransform(engine::Transform& transform, engine::Transform* parent);
/// Takes effect at the end of the frame.
void DestroyAllChildren(engine::Transform& transform);

void SetPositionX(engine::Transform& transform, float value);
void SetPositionY(engine::Transform& transform, float value);
void SetPositionZ(engine::Transform& transform, float value);
void SetLocalPositionX(engine::Transform& transform, float value);
void SetLocalPositionY(engine::Transform& transform, float value);
void SetLocalPositionZ(engine::Transform& transform, float value);
void SetEulerAnglesX(engine::Transform& transform, float value);
void SetEulerAnglesY(engine::Transform& transform, float value);
void SetEulerAnglesZ(engine::Transform& transform, float value);
void SetLocalEulerAnglesX(engine::Transform& transform, float value);
void SetLocalEulerAnglesY(engine::Transform& transform, float value);
void SetLocalEulerAnglesZ(engine::Transform& transform, float value);
void SetLocalScaleX(engine::Transform& transform, float value);
void SetLocalScaleY(engine::Transform& transform, float value);
void SetLocalScaleZ(engine::Transform& transform, float value);

}  // namespace Extensions

/// For enumerations whose members are bits.
namespace EnumMaskExtensions {

template <class Flags>
bool IsIn(Flags values, Flags value) {
    return (static_cast<int>(values) & static_cast<int>(value)) == static_cast<int>(value);
}

/// Of the members that share a bit with the value.
template <engine::DescribedEnum Flags>
std::vector<std::string_view> ToNames(Flags value) {
    std::vector<std::string_view> names;
    for (const engine::EnumInfo::Member& member : engine::EnumOf<Flags>().members) {
        if ((member.value & static_cast<int>(value)) > 0) names.push_back(member.name);
    }
    return names;
}

template <engine::DescribedEnum Flags>
std::string ToNamesStr(Flags value) {
    return fmt::to_string(fmt::join(ToNames(value), ","));
}

}  // namespace EnumMaskExtensions

}  // namespace Vornic::Utility::GenericUtilities
