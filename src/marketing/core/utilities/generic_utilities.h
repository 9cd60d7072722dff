/*
 * Makes objects and reads or writes fields from names known only at run time, through the engine's
 * registry. The field helpers join prefix, key and suffix into one name and look it up with
 * FindField, which also checks the value's type. A failed lookup is logged and not thrown: a read
 * gives back the caller's default, and a write changes nothing.
 */
#pragma once

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/describe/registry.h"
#include "marketing/core/utilities/text.h"

/// Types and fields by name.
namespace Vornic::MarketingSDK::Core::Utilities::GenericUtilities {

using Utilities::RemoveWhitespace;

/// Null when neither name has a factory. A name that has no factory, or one of another kind or arguments, is warned of
/// with the fall-back that serves in its place.
template <class T, class... Args>
std::unique_ptr<T> CreateInstanceFromTypeName(std::string_view typeName, std::string_view fallbackTypeName,
                                              Args&&... args) {
    // This text stands when the registry returns null; a mismatch that throws puts its own message
    // in its place.
    std::string fault = fmt::format("There is no type named {}", typeName);
    try {
        // The arguments are passed on without being forwarded, since the fall-back below may need
        // them a second time.
        if (std::unique_ptr<T> instance = engine::RunRegistry().Make<T, Args...>(typeName, args...)) return instance;
    } catch (const std::logic_error& mismatch) {
        fault = mismatch.what();
    }
    // An empty name goes to the fall-back without a warning.
    if (!typeName.empty()) {
        engine::Log::Warning("{}; {} serves in its place", fault,
                             fallbackTypeName.empty() ? "nothing" : fallbackTypeName);
    }
    // This call is outside the try block, so a mismatch in the fall-back's own factory reaches the
    // caller as an exception.
    return engine::RunRegistry().Make<T, Args...>(fallbackTypeName, args...);
}

/// Null when no such type is registered.
inline const engine::TypeInfo* GetClassType(std::string_view className) {
    return engine::RunRegistry().Find(className);
}

/// Null unless the type describes a T of this name.
template <class T>
const engine::FieldInfo* FindField(const engine::TypeInfo& type, std::string_view name) {
    const engine::FieldInfo* field = type.FindField(name);
    // The types must be identical, as nothing is converted: asking for a float does not find an
    // int field.
    return field && field->type == &engine::ValueTypeOf<T>() ? field : nullptr;
}

// A field that belongs to an instance counts as not found here, because there is no object to read
// it from; hence the null passed to Address.
template <class T>
T GetStaticFieldWithReflection(const engine::TypeInfo& type, std::string_view key, T defaultValue,
                               std::string_view prefix = "", std::string_view suffix = "") {
    const std::string name = fmt::format("{}{}{}", prefix, key, suffix);
    const engine::FieldInfo* field = FindField<T>(type, name);
    if (field && field->staticAddress) return *static_cast<const T*>(field->Address(nullptr));
    engine::Log::Error("Couldn't found field : {} in {} returning default value : {}", name, type.name, defaultValue);
    return defaultValue;
}

// As with the getter, only a static field of exactly type T is written. T follows from the value
// passed, so a literal 1 looks for an int.
template <class T>
void SetStaticFieldWithReflection(const engine::TypeInfo& type, std::string_view key, const T& value,
                                  std::string_view prefix = "", std::string_view suffix = "") {
    const std::string name = fmt::format("{}{}{}", prefix, key, suffix);
    const engine::FieldInfo* field = FindField<T>(type, name);
    if (field && field->staticAddress) return field->Set(nullptr, &value);
    engine::Log::Error("Couldn't found field : {} in {} so the value couldn't set", name, type.name);
}

// The field is looked up in the type Owner as the caller's code names it, so a field described
// only by a derived class is not found through a base reference.
template <class Owner, class T>
void SetPropertyWithReflection(Owner& object, std::string_view key, const T& value, std::string_view prefix = "",
                               std::string_view suffix = "") {
    const engine::TypeInfo& type = engine::TypeOf<Owner>();
    const std::string name = fmt::format("{}{}{}", prefix, key, suffix);
    if (const engine::FieldInfo* field = FindField<T>(type, name)) return field->Set(&object, &value);
    engine::Log::Error("Couldn't found property : {} in {} so the value couldn't set", name, type.name);
}

}  // namespace Vornic::MarketingSDK::Core::Utilities::GenericUtilities
