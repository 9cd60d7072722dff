/*
 * Turns stored JSON text back into C++ values, led by the type descriptions. The text is first
 * made strict and parsed; DeserializeToObject then picks a reader by kind, and the readers for
 * records, lists, maps and optionals call it again for their parts. A reader returns false for a
 * value it cannot use, while text that is not JSON and unknown enum names throw. Deserialize fills
 * a class's static fields, DeserializeObject a single value.
 */
#include "utilities/save/save_system_deserializer.h"

#include <fmt/format.h>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/time/date_time.h"
#include "utilities/save/stored_forms.h"

namespace Vornic::Utility::GenericUtilities::SaveSystemDeserializer {
namespace {

using engine::ValueKind;
using engine::ValueType;

/// Stored text has raw control characters inside strings, and may have a comma before a closing brace.
std::string ToStrictJson(std::string_view text) {
    std::string strict;
    bool inString = false;
    bool isEscaped = false;
    for (const char character : text) {
        if (inString && static_cast<unsigned char>(character) < ' ') {
            strict += fmt::format("\\u{:04x}", static_cast<int>(character));
            continue;
        }
        // Turns {"a":1, } into {"a":1}: the comma goes, with the blanks after it. A comma before ]
        // is left in, and the parser refuses it.
        if (!inString && character == '}') {
            const std::size_t last = strict.find_last_not_of(" \t\r\n");
            if (last != std::string::npos && strict[last] == ',') strict.resize(last);
        }
        if (character == '"' && !isEscaped) inString = !inString;
        // A backslash escapes only if it is not escaped itself, so in "a\\" the last quote closes
        // the string.
        isEscaped = inString && character == '\\' && !isEscaped;
        strict += character;
    }
    return strict;
}

Node Parse(std::string_view jsonString) {
    // With exceptions off the parser returns a discarded node, which becomes this function's own
    // exception.
    Node root = Node::parse(ToStrictJson(jsonString), nullptr, false);
    if (root.is_discarded()) throw std::invalid_argument("jsonString is not JSON");
    return root;
}

/// A null node when there is none.
const Node& Member(const Node& object, std::string_view name) {
    // Static because a reference to it is returned. DeserializeToObject treats it like a stored
    // null and leaves its target alone.
    static const Node kNull;
    const auto found = object.find(name);
    return found == object.end() ? kNull : *found;
}

// Values written as 12 or as "12" both give 12, so numbers can be read in either form. Objects and
// arrays give an empty text, from which no number parses.
std::string TextOf(const Node& node) {
    if (node.is_structured()) return {};
    return node.is_string() ? node.get<std::string>() : node.dump();
}

template <class T>
bool Store(void* target, T value) {
    *static_cast<T*>(target) = std::move(value);
    return true;
}

// The whole text must be one number in range: 12.5 or 12abc for an int, or 300 for a byte, is
// refused and the target keeps its value. Leading blanks are not skipped.
template <class Number>
bool DeserializeToPrimitive(const Node& node, void* value) {
    const std::string text = TextOf(node);
    const char* const end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && Store(value, number);
}

bool DeserializeDate(const Node& node, void* value) {
    using engine::DateTime;
    std::int64_t binary = 0;
    if (!DeserializeToPrimitive<std::int64_t>(node, &binary)) return false;
    // The bits below kDateKindShift are the ticks, those from it upwards the kind.
    const std::int64_t ticks = binary & ((std::int64_t{1} << kDateKindShift) - 1);
    // Shifting a negative number would give a negative kind, so the sign alone stands for local
    // time.
    const auto kind = binary < 0 ? DateTime::Kind::Local : static_cast<DateTime::Kind>(binary >> kDateKindShift);
    return ticks <= DateTime::kMaxTicks && Store(value, DateTime{ticks, kind});
}

/// A missing component is 0.
bool DeserializeComponents(const Node& node, ValueKind kind, void* value) {
    if (!node.is_object()) return false;
    ForEachComponent(kind, value,
                     [&](const char* name, float& part) { part = DeserializeToFloat(Member(node, name)).value_or(0); });
    return true;
}

bool DeserializeCenterAndExtents(const Node& node, void* bounds) {
    const auto vector = [&](const char* name) {
        return DeserializeVector3(Member(node, name)).value_or(engine::Vec3());
    };
    return node.is_object() && Store(bounds, engine::Bounds{vector("center"), vector("extents")});
}

// An empty optional gets a slot to read into, which is taken away again if reading fails. A value
// already there is read over in place.
bool DeserializeToOptional(const Node& node, const ValueType& type, void* optional) {
    const std::size_t oldSize = type.size(optional);
    if (oldSize == 0) type.resize(optional, 1);
    if (DeserializeToObject(node, type.element(), type.at(optional, 0))) return true;
    if (oldSize == 0) type.resize(optional, 0);
    return false;
}

}  // namespace

bool DeserializeToObject(const Node& node, const ValueType& type, void* value) {
    // Covers missing members too, which arrive as null: the field keeps its value, so data stored
    // before a field was added still loads.
    if (node.is_null()) return false;
    switch (type.kind) {
        case ValueKind::Bool: return node.is_boolean() && Store(value, node.get<bool>());
        case ValueKind::Int: return DeserializeToPrimitive<int>(node, value);
        case ValueKind::Int64: return DeserializeToPrimitive<std::int64_t>(node, value);
        case ValueKind::Float: return DeserializeToPrimitive<float>(node, value);
        case ValueKind::Double: return DeserializeToPrimitive<double>(node, value);
        case ValueKind::String: return node.is_primitive() && Store(value, TextOf(node));
        case ValueKind::Enum: return DeserializeToEnum(node, type.enumeration(), value);
        case ValueKind::DateTime: return DeserializeDate(node, value);
        case ValueKind::Vec2:
        case ValueKind::Vec3:
        case ValueKind::Vec4:
        case ValueKind::Quat:
        case ValueKind::Color:
        case ValueKind::Rect: return DeserializeComponents(node, type.kind, value);
        case ValueKind::Bounds: return DeserializeCenterAndExtents(node, value);
        case ValueKind::Record: return DeserializeToCustom(node, type.record(), value);
        case ValueKind::List: return DeserializeToIList(node, type, value);
        case ValueKind::Map: return DeserializeToIDictionary(node, type, value);
        case ValueKind::Optional: return DeserializeToOptional(node, type, value);
        default: return false;
    }
}

// Numbers are tried first and stored without a look at the members. Names match in either case, so
// "file" finds File. An object or array has no text to match and throws like an unknown name.
bool DeserializeToEnum(const Node& node, const engine::EnumInfo& enumeration, void* value) {
    if (DeserializeToPrimitive<int>(node, value)) return true;
    const std::string text = TextOf(node);
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const engine::EnumInfo::Member& member : enumeration.members) {
        if (std::ranges::equal(member.name, text, {}, lower, lower)) return Store(value, member.value);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a member of {}", text, enumeration.name));
}

// The results of single fields are ignored, so an unreadable field does not stop the rest from
// being read. A null instance serves for static fields.
bool DeserializeToCustom(const Node& node, const engine::TypeInfo& type, void* instance) {
    if (!node.is_object()) return false;
    for (const engine::FieldInfo& field : type.fields) {
        if (void* value = SavedAddress(field, instance))
            DeserializeToObject(Member(node, field.name), *field.type, value);
    }
    return true;
}

bool DeserializeToIList(const Node& node, const ValueType& type, void* list) {
    const std::size_t size = node.is_array() ? node.size() : 0;
    // Emptied first, so that the elements hold nothing of the old list. An unreadable element
    // keeps its place, and the later ones do not shift.
    type.resize(list, 0);
    type.resize(list, size);
    for (std::size_t i = 0; i < size; ++i) DeserializeToObject(node[i], type.element(), type.at(list, i));
    return true;
}

bool DeserializeToIDictionary(const Node& node, const ValueType& type, void* map) {
    type.resize(map, 0);
    if (!node.is_object()) return true;
    // One buffer serves all the keys. After a failed read it may still hold the previous key, so
    // such an entry is skipped rather than stored under it.
    const std::shared_ptr<void> key = type.key().make();
    for (const auto& [name, entry] : node.items()) {
        // JSON names are strings; wrapped in a node, "7" is read as the number 7 for an int key.
        if (DeserializeToObject(Node(name), type.key(), key.get()))
            DeserializeToObject(entry, type.element(), type.insert(map, key.get()));
    }
    return true;
}

std::optional<std::uint8_t> DeserializeToByte(const Node& node) {
    std::uint8_t value = 0;
    return DeserializeToPrimitive<std::uint8_t>(node, &value) ? std::optional(value) : std::nullopt;
}

void Deserialize(std::string_view jsonString, const engine::TypeInfo& type) {
    const Node root = Parse(jsonString);
    if (!root.is_object()) throw std::invalid_argument("jsonString is not a JSON object");
    // A trial on throwaway values comes first, so that a fault leaves the class untouched.
    for (const engine::FieldInfo& field : type.fields) {
        // An unknown enum name, however deeply nested, throws here. Values that merely return
        // false pass the trial.
        if (field.staticAddress) DeserializeToObject(Member(root, field.name), *field.type, field.type->make().get());
    }
    DeserializeToCustom(root, type, nullptr);
}

// There is no trial here: if a nested enum name throws, the parts read before it have already
// changed.
void DeserializeObject(std::string_view jsonString, const ValueType& type, void* value) {
    DeserializeToObject(Parse(jsonString), type, value);
}

}  // namespace Vornic::Utility::GenericUtilities::SaveSystemDeserializer
