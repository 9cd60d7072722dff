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
/// Escapes only quotes and backslashes, as the stored files do.
std::string SerializeString(std::string_view text);

inline std::string SerializeType(const engine::TypeInfo& type) {
    return SerializeFields(type, nullptr);
}

template <class T>
std::string Serialize(const T& value) {
    return SerializeObject(engine::ValueTypeOf<T>(), &value);
}

}  // namespace Vornic::Utility::GenericUtilities::SaveSystemSerializer
