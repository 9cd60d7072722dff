/*
 * Turns a described value into JSON text by walking its type description. SerializeFields gathers
 * the members of a record and passes each through SerializeField to SerializeObject, which picks a
 * writer by kind; lists, maps, optionals and nested records lead back into SerializeObject. Empty
 * text is the shared signal for a value that is left out: Member passes it on and Items drops it,
 * so no stray comma or bare name reaches the output.
 */
#include "utilities/save/save_system_serializer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/time/date_time.h"
#include "utilities/save/stored_forms.h"

namespace Vornic::Utility::GenericUtilities::SaveSystemSerializer {
namespace {

using engine::ValueKind;
using engine::ValueType;

/// The members of an object or the elements of an array. A value without text is left out.
class Items {
public:
    void Add(std::string value) {
        if (!value.empty()) items.push_back(std::move(value));
    }
    std::string AsArray() const { return fmt::format("[{}]", fmt::join(items, ",")); }
    std::string AsObject() const { return fmt::format("{{{}}}", fmt::join(items, ",")); }

private:
    std::vector<std::string> items;
};

// Either part being empty empties the whole member, so a name never appears without its value.
std::string Member(std::string_view quotedName, std::string_view value) {
    return quotedName.empty() || value.empty() ? "" : fmt::format("{}:{}", quotedName, value);
}

// The cast is unchecked: T must be the type that the description's kind stands for.
template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

/// The reader takes only UTF-8, so stray bytes become replacement characters.
std::string WellFormed(std::string_view text) {
    using nlohmann::json;
    // The dump swaps the stray bytes and the parse takes its quotes and escapes off again, because
    // SerializeString adds its own afterwards.
    return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
}

/// JSON has no bare form for a number that is not finite.
template <class Real>
std::string SerializeReal(Real value) {
    if (std::isnan(value)) return SerializeString("NaN");
    if (std::isinf(value)) return SerializeString(value > 0 ? "Infinity" : "-Infinity");
    // Must follow the two tests above, since fmt would print bare nan or inf. The exponent is
    // written in capitals, so 1e+20 becomes 1E+20.
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

std::string SerializeDate(engine::DateTime date) {
    // The shift binds before the OR. Ticks of 5 with a kind of 1 give 4611686018427387909, which
    // is 2^62 + 5; a kind of 2 sets the sign bit, so the stored number is negative. It is written
    // as quoted text.
    return SerializeString(std::to_string(date.ticks | static_cast<std::int64_t>(date.kind) << kDateKindShift));
}

std::string SerializeComponents(ValueKind kind, void* value) {
    Items members;
    // The visitor is handed references into the value itself, as the reader shares this walk; here
    // they are only read.
    ForEachComponent(kind, value, [&](const char* name, float part) {
        members.Add(Member(SerializeString(name), SerializeReal(part)));
    });
    return members.AsObject();
}

std::string SerializeDictionary(const ValueType& type, void* map) {
    Items entries;
    type.forEach(map, [&](const void* key, void* value) { entries.Add(SerializeDictionaryEntry(type, key, value)); });
    return entries.AsObject();
}

}  // namespace

std::string SerializeBounds(const engine::Bounds& bounds) {
    return fmt::format(R"({{"center":{},"extents":{}}})", SerializeVector3(bounds.center),
                       SerializeVector3(bounds.extents));
}

std::string SerializeEnumerable(const ValueType& type, const void* list) {
    Items elements;
    for (std::size_t i = 0; i < type.size(list); ++i) {
        // An element without text takes no place in the array: optionals holding 1, nothing and 3
        // become [1,3].
        elements.Add(SerializeObject(type.element(), type.at(const_cast<void*>(list), i)));
    }
    return elements.AsArray();
}

std::string SerializeDictionaryEntry(const ValueType& dictionary, const void* key, const void* value) {
    std::string name = SerializeObject(dictionary.key(), key);
    // JSON names must be strings. A key of 7 comes back as bare text and gets its quotes here,
    // while a text key already starts with a quote and must not be quoted twice.
    if (!name.empty() && name.front() != '"') name = SerializeString(name);
    return Member(name, SerializeObject(dictionary.element(), value));
}

std::string SerializeField(const void* value, const engine::FieldInfo& field) {
    return Member(SerializeString(field.name), SerializeObject(*field.type, value));
}

std::string SerializeObject(const ValueType& type, const void* value) {
    void* const walkable = const_cast<void*>(value);  // descriptions have one way in, for reading and writing
    switch (type.kind) {
        case ValueKind::Bool: return As<bool>(value) ? "true" : "false";
        case ValueKind::Int:
        // Reads the enumeration through an int, so a described enumeration must be stored as one.
        // The number is written, not the name.
        case ValueKind::Enum: return std::to_string(As<int>(value));
        case ValueKind::Int64: return std::to_string(As<std::int64_t>(value));
        case ValueKind::Float: return SerializeReal(As<float>(value));
        case ValueKind::Double: return SerializeReal(As<double>(value));
        case ValueKind::String: return SerializeString(WellFormed(As<std::string>(value)));
        case ValueKind::DateTime: return SerializeDate(As<engine::DateTime>(value));
        case ValueKind::Vec2:
        case ValueKind::Vec3:
        case ValueKind::Vec4:
        case ValueKind::Quat:
        case ValueKind::Color:
        case ValueKind::Rect: return SerializeComponents(type.kind, walkable);
        case ValueKind::Bounds: return SerializeBounds(As<engine::Bounds>(value));
        case ValueKind::Record: return SerializeFields(type.record(), value);
        case ValueKind::List: return SerializeEnumerable(type, value);
        case ValueKind::Map: return SerializeDictionary(type, walkable);
        // A filled optional is written as its bare element, with no wrapper to mark it.
        case ValueKind::Optional: return type.size(value) ? SerializeObject(type.element(), type.at(walkable, 0)) : "";
        default: return "";
    }
}

std::string SerializeFields(const engine::TypeInfo& type, const void* instance) {
    Items members;
    for (const engine::FieldInfo& field : type.fields) {
        // Null for members that are not saved, and for instance fields when there is no instance,
        // so the same loop serves SerializeType.
        if (const void* value = SavedAddress(field, const_cast<void*>(instance))) {
            members.Add(SerializeField(value, field));
        }
    }
    return members.AsObject();
}

std::string SerializeString(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') quoted += '\\';
        quoted += character;
    }
    return quoted + '"';
}

}  // namespace Vornic::Utility::GenericUtilities::SaveSystemSerializer
