#include "utilities/save/save_system_serializer.h"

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
    void Add(std::string_view quotedName, std::string_view value) {
        if (!value.empty()) Add(fmt::format("{}:{}", quotedName, value));
    }
    std::string AsArray() const { return fmt::format("[{}]", fmt::join(items, ",")); }
    std::string AsObject() const { return fmt::format("{{{}}}", fmt::join(items, ",")); }

private:
    std::vector<std::string> items;
};

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

/// The reader takes only UTF-8, so stray bytes become replacement characters.
std::string WellFormed(std::string_view text) {
    using nlohmann::json;
    return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
}

/// JSON has no bare form for a number that is not finite.
template <class Real>
std::string SerializeReal(Real value) {
    if (std::isnan(value)) return SerializeString("NaN");
    if (std::isinf(value)) return SerializeString(value > 0 ? "Infinity" : "-Infinity");
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

std::string SerializeDate(engine::DateTime date) {
    return SerializeString(std::to_string(date.ticks | static_cast<std::int64_t>(date.kind) << kDateKindShift));
}

std::string SerializeComponents(ValueKind kind, void* value) {
    Items members;
    ForEachComponent(kind, value,
                     [&](const char* name, float part) { members.Add(SerializeString(name), SerializeReal(part)); });
    return members.AsObject();
}

std::string SerializeBounds(const engine::Bounds& bounds) {
    return fmt::format(R"({{"center":{},"extents":{}}})", Serialize(bounds.center), Serialize(bounds.extents));
}

std::string SerializeEnumerable(const ValueType& type, void* list) {
    Items elements;
    for (std::size_t i = 0; i < type.size(list); ++i) elements.Add(SerializeObject(type.element(), type.at(list, i)));
    return elements.AsArray();
}

std::string SerializeDictionary(const ValueType& type, void* map) {
    Items entries;
    type.forEach(map, [&](const void* key, void* value) {
        const std::string keyText = SerializeObject(type.key(), key);
        if (keyText.empty()) return;
        entries.Add(keyText.front() == '"' ? keyText : SerializeString(keyText),
                    SerializeObject(type.element(), value));
    });
    return entries.AsObject();
}

}  // namespace

std::string SerializeObject(const ValueType& type, const void* value) {
    void* const walkable = const_cast<void*>(value);  // descriptions have one way in, for reading and writing
    switch (type.kind) {
        case ValueKind::Bool: return As<bool>(value) ? "true" : "false";
        case ValueKind::Int:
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
        case ValueKind::List: return SerializeEnumerable(type, walkable);
        case ValueKind::Map: return SerializeDictionary(type, walkable);
        case ValueKind::Optional: return type.size(value) ? SerializeObject(type.element(), type.at(walkable, 0)) : "";
        default: return "";
    }
}

std::string SerializeFields(const engine::TypeInfo& type, const void* instance) {
    Items members;
    for (const engine::FieldInfo& field : type.fields) {
        if (const void* value = SavedAddress(field, const_cast<void*>(instance))) {
            members.Add(SerializeString(field.name), SerializeObject(*field.type, value));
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
