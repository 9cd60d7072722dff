#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "engine/describe/fields.h"

/// Reads the save service's JSON. Unknown members are ignored, and a field keeps its value when its member is missing,
/// null or of no use. Text that is not JSON, or that names no member of an enumeration, throws std::invalid_argument.
namespace Vornic::Utility::GenericUtilities::SaveSystemDeserializer {

using Node = nlohmann::ordered_json;

/// Fills a class's static fields: all that the text gives, or none when it throws.
void Deserialize(std::string_view jsonString, const engine::TypeInfo& type);
void DeserializeObject(std::string_view jsonString, const engine::ValueType& type, void* value);

template <class T>
T Deserialize(std::string_view jsonString) {
    T value{};
    DeserializeObject(jsonString, engine::ValueTypeOf<T>(), &value);
    return value;
}

/// A new, empty value.
inline std::shared_ptr<void> DeserializeForCache(const engine::ValueType& type) {
    return type.make();
}

// The readers of one node. Each says whether the node gave a value; when not, it leaves the target as it was.

bool DeserializeToObject(const Node& node, const engine::ValueType& type, void* value);
bool DeserializeToEnum(const Node& node, const engine::EnumInfo& enumeration, void* value);
/// With a null instance, the static fields alone.
bool DeserializeToCustom(const Node& node, const engine::TypeInfo& type, void* instance);
/// These two replace all that the container held. A node of another kind leaves it empty.
bool DeserializeToIList(const Node& node, const engine::ValueType& type, void* list);
bool DeserializeToIDictionary(const Node& node, const engine::ValueType& type, void* map);

template <class T>
std::optional<T> DeserializeTo(const Node& node) {
    T value{};
    return DeserializeToObject(node, engine::ValueTypeOf<T>(), &value) ? std::optional(value) : std::nullopt;
}

std::optional<std::uint8_t> DeserializeToByte(const Node& node);
// clang-format off
inline auto DeserializeToInt(const Node& node) { return DeserializeTo<int>(node); }
inline auto DeserializeToLong(const Node& node) { return DeserializeTo<std::int64_t>(node); }
inline auto DeserializeToBool(const Node& node) { return DeserializeTo<bool>(node); }
inline auto DeserializeToFloat(const Node& node) { return DeserializeTo<float>(node); }
inline auto DeserializeToDouble(const Node& node) { return DeserializeTo<double>(node); }
inline auto DeserializeVector2(const Node& node) { return DeserializeTo<engine::Vec2>(node); }
inline auto DeserializeVector3(const Node& node) { return DeserializeTo<engine::Vec3>(node); }
inline auto DeserializeVector4(const Node& node) { return DeserializeTo<engine::Vec4>(node); }
inline auto DeserializeQuaternion(const Node& node) { return DeserializeTo<engine::Quat>(node); }
inline auto DeserializeColor(const Node& node) { return DeserializeTo<engine::Color>(node); }
inline auto DeserializeRect(const Node& node) { return DeserializeTo<engine::Rect>(node); }
inline auto DeserializeBounds(const Node& node) { return DeserializeTo<engine::Bounds>(node); }
// clang-format on

}  // namespace Vornic::Utility::GenericUtilities::SaveSystemDeserializer
