#pragma once

#include <string_view>

#include "engine/describe/fields.h"

/// Reads the save service's JSON. Unknown members are ignored, and a field keeps its value when its member is missing,
/// null or of no use. Text that is not JSON, or that names no member of an enumeration, throws std::invalid_argument.
namespace Vornic::Utility::GenericUtilities::SaveSystemDeserializer {

/// Fills a class's static fields: all that the text gives, or none when it throws.
void Deserialize(std::string_view jsonString, const engine::TypeInfo& type);
void DeserializeObject(std::string_view jsonString, const engine::ValueType& type, void* value);

template <class T>
T Deserialize(std::string_view jsonString) {
    T value{};
    DeserializeObject(jsonString, engine::ValueTypeOf<T>(), &value);
    return value;
}

}  // namespace Vornic::Utility::GenericUtilities::SaveSystemDeserializer
