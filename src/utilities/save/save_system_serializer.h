#pragma once

#include <string>
#include <string_view>

#include "engine/describe/fields.h"

/// Writes described fields as the save service's JSON, without white space. An empty optional is left out, and so are
/// references, templates and assets.
namespace Vornic::Utility::GenericUtilities::SaveSystemSerializer {

/// The empty text for a value that is left out.
std::string SerializeObject(const engine::ValueType& type, const void* value);
/// With a null instance, the static fields alone.
std::string SerializeFields(const engine::TypeInfo& type, const void* instance);
/// The quoted name, a colon and the value; empty when the value is left out, as is the entry below.
std::string SerializeField(const void* value, const engine::FieldInfo& field);
std::string SerializeDictionaryEntry(const engine::ValueType& dictionary, const void* key, const void* value);
std::string SerializeEnumerable(const engine::ValueType& type, const void* list);
std::string SerializeBounds(const engine::Bounds& bounds);
/// Escapes only quotes and backslashes, as the stored files do.
std::string SerializeString(std::string_view text);

inline std::string SerializeType(const engine::TypeInfo& type) {
    return SerializeFields(type, nullptr);
}

template <class T>
std::string Serialize(const T& value) {
    return SerializeObject(engine::ValueTypeOf<T>(), &value);
}

// clang-format off
inline std::string SerializeBool(bool value) { return Serialize(value); }
inline std::string SerializeVector2(engine::Vec2 value) { return Serialize(value); }
inline std::string SerializeVector3(engine::Vec3 value) { return Serialize(value); }
inline std::string SerializeVector4(engine::Vec4 value) { return Serialize(value); }
inline std::string SerializeQuaternion(engine::Quat value) { return Serialize(value); }
inline std::string SerializeColor(engine::Color value) { return Serialize(value); }
inline std::string SerializeRect(engine::Rect value) { return Serialize(value); }
// clang-format on

}  // namespace Vornic::Utility::GenericUtilities::SaveSystemSerializer
