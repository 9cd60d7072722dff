#pragma once

#include <any>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/describe/enum.h"

namespace engine {

class Component;
class ContentValue;
class Tracked;
struct TypeInfo;

/// What a described value is in C++. Code that is given a value's address casts it by this.
enum class ValueKind {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Rect,
    Bounds,
    DateTime,
    Enum,      ///< Stored as an int; see `enumeration`.
    Record,    ///< A type with a Describe function; see `record`.
    List,      ///< std::vector
    Map,       ///< std::map or a class derived from it
    Optional,  ///< std::optional
    Ref,       ///< An UntypedRef.
    Template,  ///< An UntypedRef into a template.
    Asset,     ///< Asset<T>
};

/// How to handle the values of one C++ type without knowing it.
struct ValueType {
    using EntryVisitor = std::function<void(const void* key, void* value)>;

    ValueKind kind{};
    void (*copy)(void* to, const void* from) = nullptr;
    /// A new value-initialised one.
    std::shared_ptr<void> (*make)() = nullptr;

    const EnumInfo& (*enumeration)() = nullptr;
    const TypeInfo& (*record)() = nullptr;  ///< Record, Asset.

    // List, Optional (a list of at most one) and Map.
    const ValueType& (*element)() = nullptr;
    void (*resize)(void* container, std::size_t size) = nullptr;  ///< A Map can only be emptied.
    std::size_t (*size)(const void* container) = nullptr;
    void* (*at)(void* container, std::size_t index) = nullptr;  ///< Not for a Map.

    // Map.
    const ValueType& (*key)() = nullptr;
    void* (*insert)(void* map, const void* key) = nullptr;
    void (*forEach)(void* map, const EntryVisitor& visit) = nullptr;

    // Ref, Template.
    const std::type_info* target = nullptr;
    void* (*cast)(Tracked* candidate) = nullptr;  ///< Null when the candidate is not of the target type.

    void (*setAsset)(void* asset, const std::shared_ptr<void>& value) = nullptr;
};

/// Attributes of a type or a member: any value, found again by its C++ type.
class Markers {
public:
    template <class Marker>
    const Marker* Find() const {
        for (const std::any& marker : markers) {
            if (const Marker* found = std::any_cast<Marker>(&marker)) return found;
        }
        return nullptr;
    }
    void Add(std::any marker) { markers.push_back(std::move(marker)); }

private:
    std::vector<std::any> markers;
};

/// One named member of a described type: a field, a static field, a property or an action.
struct FieldInfo {
    /// Content must give this field.
    FieldInfo& Required();
    /// The heading it stands under on an options sheet.
    FieldInfo& Category(std::string_view heading);
    FieldInfo& Mark(std::any marker);

    bool IsAction() const { return type == nullptr; }
    /// Where a field lies; null for a property or an action. A static field ignores `instance`.
    void* Address(void* instance) const;
    /// Read and write a field or a property. `value` points at a value of `type`.
    void Get(void* instance, void* value) const;
    void Set(void* instance, const void* value) const;
    void Invoke(void* instance) const;

    std::string_view name;
    const ValueType* type = nullptr;
    std::string_view category;
    bool required = false;
    Markers markers;

    std::ptrdiff_t offset = 0;  ///< Of a field; for the others, of the base class that declares them.
    std::function<void*()> staticAddress;
    std::function<void(void* instance, void* value)> getter;
    std::function<void(void* instance, const void* value)> setter;
    std::function<void(void* instance)> action;
};

/// All that a type's Describe function has said.
struct TypeInfo {
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// The name without its namespaces.
    std::string_view ShortName() const;
    bool DerivesFrom(const TypeInfo& other) const;

    std::string name;  ///< In full, with dots: "Game.Idle.IdleCarArea".
    const TypeInfo* base = nullptr;
    std::deque<FieldInfo> fields;  ///< Those of the base first, then in the order described.
    Markers markers;
    int executionOrder = 0;

    /// Null where the type is abstract or has no default constructor.
    std::shared_ptr<void> (*make)() = nullptr;
    Component* (*makeComponent)() = nullptr;

    std::function<void(void* instance, const ContentValue& value)> read;
    std::vector<std::function<void(void* instance)>> afterLoad;

    // Worked out by the scene as it goes.
    mutable unsigned missingHooks = 0;
    /// Of a component type: its row in the table of type tests.
    int castRow = -1;
};

namespace detail {
/// The next row of the table of type tests.
int NewCastRow();
}  // namespace detail

/// A C++ type's full name, with dots between its namespaces.
std::string DottedName(const std::type_info& type);

}  // namespace engine
