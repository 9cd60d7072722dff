/*
 * Looks up a shape's keys, with the values under "blend" first on the second pass, and records
 * each lookup so that RejectUnknownKeys, called after the lookups, can refuse whatever key is left
 * over.
 */
#include "engine/shapes/shape_fields.h"

#include <fmt/format.h>
#include <algorithm>

namespace engine::shapes {

ShapeFields::ShapeFields(const ContentValue& value, bool secondShape)
    : shape(value), blend(value.Find("blend")), useBlend(secondShape && blend) {}

std::optional<ContentValue> ShapeFields::Find(std::string_view key) {
    known.push_back(key);
    const std::optional<ContentValue> blended = useBlend ? blend->Find(key) : std::nullopt;
    return blended ? blended : shape.Find(key);
}

float ShapeFields::Number(std::string_view key, float fallback, float low, float high) {
    const float number = Get(key, fallback);
    if (number < low || number > high) Fail(fmt::format("\"{}\" must be from {} to {}", key, low, high));
    return number;
}

void ShapeFields::RejectUnknownKeys() const {
    // With the blend in use only its members are checked, since the first pass has checked the
    // shape's own.
    for (const auto& [key, value] : (useBlend ? *blend : shape).Members()) {
        if (std::ranges::find(known, key) == known.end()) value.Fail(fmt::format("this shape takes no \"{}\"", key));
    }
}

}  // namespace engine::shapes
