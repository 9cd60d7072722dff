/*
 * Turns the static fields of marked classes into text and back, guided by each field's type
 * description at run time. ToText and FromText choose by the kind of value and hand lists to two
 * helpers, which call them again for each element. Text that does not fit throws
 * std::invalid_argument, while a type that has no text form gives an empty optional or false.
 * GetDefaultValuesDictionary and SetRemoteField are the two ways in, and both work on fields that
 * GetRemoteFields has collected.
 */
#include "marketing/core/remote_config/remote_fields.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/describe/registry.h"
#include "marketing/core/remote_config/remote_config_definition.h"
#include "marketing/core/sdk_log.h"
#include "marketing/core/utilities/text.h"

namespace Vornic::MarketingSDK::Core::RemoteConfig {
namespace {

using engine::ValueKind;
using engine::ValueType;

// The cast itself checks nothing: the caller must have matched T to the value's kind first, as the
// switches below do.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

template <class Number>
Number NumberFrom(std::string_view text) {
    const std::optional<Number> number = Utilities::ParseNumber<Number>(text);
    // Infinity and NaN are refused even if they parse, so no remote number can hold them.
    if (!number || !std::isfinite(*number)) throw std::invalid_argument(fmt::format("'{}' is no fitting number", text));
    return *number;
}

bool TruthFrom(std::string_view text) {
    const std::string word = Utilities::ToLower(Utilities::Trim(text));
    if (word == "true" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "no" || word == "off") return false;
    // Whatever is not one of the words has to be a whole number: "2" is true, "0" is false, and
    // "maybe" throws.
    return NumberFrom<int>(text) != 0;
}

int MemberFrom(const engine::EnumInfo& enumeration, std::string_view text) {
    const std::optional<int> number = Utilities::ParseNumber<int>(text);
    // A number counts only if the enumeration has a name for it; otherwise the text is tried as a
    // member's name. For LogLevel, "4" and "Info" both give 4.
    if (number && !enumeration.NameOf(*number).empty()) return *number;
    if (const std::optional<int> named = enumeration.ValueOf(Utilities::Trim(text))) return *named;
    throw std::invalid_argument(fmt::format("'{}' is no member of {}", text, enumeration.name));
}

// Declared ahead because the list helpers and these two functions call each other, which also lets
// a list hold lists as far as the type descriptions go.
std::optional<std::string> ToText(const ValueType& type, void* value);
bool FromText(const ValueType& type, void* value, std::string_view text);

std::optional<std::string> GetArrayDefaultData(const ValueType& type, void* list) {
    std::string joined;
    for (std::size_t i = 0; i < type.size(list); ++i) {
        const std::optional<std::string> element = ToText(type.element(), type.at(list, i));
        // One element without a text form leaves the whole list without one, rather than a list
        // with a gap.
        if (!element) return std::nullopt;
        // The separator goes between elements only: the numbers 3 and 5 become "3_5", and an empty
        // list becomes an empty text.
        if (i > 0) joined += ArraySeperatorChar;
        joined += Utilities::Trim(*element);
    }
    return joined;
}

bool ParseArrayData(const ValueType& type, void* list, std::string_view text) {
    // The list comes in newly made, so leaving it alone yields an empty list, the counterpart of
    // what GetArrayDefaultData writes for one.
    if (text.empty()) return true;
    const std::vector<std::string> pieces = Utilities::Split(text, ArraySeperatorChar);
    const bool ofTexts = type.element().kind == ValueKind::String;
    // Sized before the loop, because each element is parsed in place at the address that `at`
    // returns.
    type.resize(list, pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Texts lose only their outer blanks, while other elements lose inner ones too, so "1
        // 000_2" is read as 1000 and 2.
        const std::string piece =
            ofTexts ? std::string(Utilities::Trim(pieces[i])) : Utilities::RemoveWhitespace(pieces[i]);
        if (!FromText(type.element(), type.at(list, i), piece)) return false;
    }
    return true;
}

/// Nothing for a type that cannot be remote.
std::optional<std::string> ToText(const ValueType& type, void* value) {
    switch (type.kind) {
        case ValueKind::Bool: return As<bool>(value) ? "1" : "0";
        case ValueKind::Int:
        // An enumeration is written as its number and accessed through an int, so a described
        // enumeration must be stored as one.
        case ValueKind::Enum: return fmt::to_string(As<int>(value));
        case ValueKind::Int64: return fmt::to_string(As<std::int64_t>(value));
        case ValueKind::Float: return fmt::to_string(As<float>(value));
        case ValueKind::Double: return fmt::to_string(As<double>(value));
        case ValueKind::String: return As<std::string>(value);
        case ValueKind::List: return GetArrayDefaultData(type, value);
        default: return std::nullopt;
    }
}

/// Fills a new value. False for a type that cannot be remote.
bool FromText(const ValueType& type, void* value, std::string_view text) {
    switch (type.kind) {
        case ValueKind::Bool: As<bool>(value) = TruthFrom(text); break;
        case ValueKind::Int: As<int>(value) = NumberFrom<int>(text); break;
        case ValueKind::Enum: As<int>(value) = MemberFrom(type.enumeration(), text); break;
        case ValueKind::Int64: As<std::int64_t>(value) = NumberFrom<std::int64_t>(text); break;
        case ValueKind::Float: As<float>(value) = NumberFrom<float>(text); break;
        case ValueKind::Double: As<double>(value) = NumberFrom<double>(text); break;
        case ValueKind::String: As<std::string>(value) = text; break;
        case ValueKind::List: return ParseArrayData(type, value, text);
        default: return false;
    }
    return true;
}

}  // namespace

std::vector<const engine::FieldInfo*> GetRemoteFields() {
    std::vector<const engine::FieldInfo*> fields;
    for (const engine::TypeInfo* type : engine::RunRegistry().TypesMarked<RemoteConfigDefinitionClassAttribute>()) {
        for (const engine::FieldInfo& field : type->fields) {
            // A remote field is read and set without an object, so fields that belong to instances
            // are passed over.
            if (field.staticAddress) fields.push_back(&field);
        }
    }
    return fields;
}

std::map<std::string, std::string> GetDefaultValuesDictionary(const std::vector<const engine::FieldInfo*>& fields) {
    std::map<std::string, std::string> defaults;
    for (const engine::FieldInfo* field : fields) {
        const std::optional<std::string> text = ToText(*field->type, field->Address(nullptr));
        if (text && !defaults.emplace(field->name, *text).second) {
            SDKLog::Error(fmt::format("Remote config has duplicate field named -> {}", field->name));
        }
    }
    return defaults;
}

void SetRemoteField(const engine::FieldInfo& field, std::string_view text) {
    // Parsing fills a separate value, and the field is set only after all of it has succeeded.
    // With "1_2_x" for a list of numbers, the third piece throws and the field keeps its old list.
    const std::shared_ptr<void> value = field.type->make();
    if (FromText(*field.type, value.get(), text)) field.Set(nullptr, value.get());
}

}  // namespace Vornic::MarketingSDK::Core::RemoteConfig
