#pragma once

#include <bit>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/describe/forward.h"
#include "engine/describe/type_info.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

/// Lists members under their own names:
///
///     void MultiplierButton::Describe(engine::Fields<MultiplierButton>& fields) {
///         ENGINE_FIELDS(fields, pressTo, buttonPressable);
///     }
#define ENGINE_FIELDS(fields, ...) ENGINE_RESCAN(ENGINE_EACH_FIELD(fields, __VA_ARGS__)) static_assert(true)

#define ENGINE_EACH_FIELD(fields, first, ...)                                     \
    fields.Add(#first, &std::remove_reference_t<decltype(fields)>::Owner::first); \
    __VA_OPT__(ENGINE_NEXT_FIELD ENGINE_PARENTHESES(fields, __VA_ARGS__))
#define ENGINE_NEXT_FIELD() ENGINE_EACH_FIELD
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(__VA_ARGS__)))
#define ENGINE_RESCAN16(...) ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(__VA_ARGS__))))
#define ENGINE_RESCAN4(...) ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__))))
#define ENGINE_RESCAN1(...) __VA_ARGS__

namespace engine {

struct DateTime;

template <class T>
const TypeInfo& TypeOf();
template <class T>
const ValueType& ValueTypeOf();

namespace detail {

void InheritDescription(TypeInfo& type, const TypeInfo& base, std::ptrdiff_t baseOffset);
FieldInfo& AddField(TypeInfo& type, std::string_view name, const ValueType* valueType, std::ptrdiff_t offset);
FieldInfo& AddStaticField(TypeInfo& type, std::string_view name, const ValueType& valueType, void* holder,
                          void* (*address)(void* holder));

}  // namespace detail

/// What a type's `static void Describe(Fields<T>&)` fills in. That one list serves content loading, copying, the save
/// service, remote configuration and the debug console. Names must be string literals.
template <class T>
class Fields {
public:
    using Owner = T;

    explicit Fields(TypeInfo& described) : type(described) {}

    /// Takes over what the base class has described. Comes first. A class that adds nothing needs no Describe.
    template <class B>
    void Base() {
        constexpr std::uintptr_t anyAddress = 0x10000;
        const auto asBase = reinterpret_cast<std::uintptr_t>(static_cast<B*>(reinterpret_cast<T*>(anyAddress)));
        detail::InheritDescription(type, TypeOf<B>(), static_cast<std::ptrdiff_t>(asBase - anyAddress));
    }

    template <class M, class C>
    FieldInfo& Add(std::string_view name, M C::*member) {
        // A pointer to a data member is its offset in the ABI that GCC and Clang follow.
        return detail::AddField(type, name, &ValueTypeOf<M>(), std::bit_cast<std::ptrdiff_t, M T::*>(member));
    }

    template <class M>
    FieldInfo& Add(std::string_view name, RunStatic<M>* field) {
        return detail::AddStaticField(type, name, ValueTypeOf<M>(), field,
                                      [](void* holder) -> void* { return &**static_cast<RunStatic<M>*>(holder); });
    }

    /// A value behind a getter and a setter. Content can set it and sheets show it; a copy does not carry it.
    template <class Getter, class Setter>
    FieldInfo& Property(std::string_view name, Getter get, Setter set) {
        using M = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        FieldInfo& field = detail::AddField(type, name, &ValueTypeOf<M>(), 0);
        field.getter = [get](void* self, void* value) { *static_cast<M*>(value) = std::invoke(get, Self(self)); };
        field.setter = [set](void* self, const void* value) {
            std::invoke(set, Self(self), *static_cast<const M*>(value));
        };
        return field;
    }

    /// An operation that can be called by name: from a sheet's button or from an animation's event.
    template <class Method>
    FieldInfo& Action(std::string_view name, Method method) {
        FieldInfo& field = detail::AddField(type, name, nullptr, 0);
        field.action = [method](void* self) { std::invoke(method, Self(self)); };
        return field;
    }

    void Mark(std::any marker) { type.markers.Add(std::move(marker)); }
    /// Components of a lower order run earlier in each step.
    void ExecutionOrder(int order) { type.executionOrder = order; }

    /// Reads the type from content in place of the usual object of fields, to allow a shorter form.
    void ReadWith(void (*read)(T&, const ContentValue&)) {
        type.read = [read](void* self, const ContentValue& value) { read(Self(self), value); };
    }

    /// Runs once on what was read from content (not on copies), after all fields and references of its file are set.
    /// It may complete the value, or reject it by throwing a ContentFault.
    template <class Method>
    void AfterLoad(Method method) {
        type.afterLoad.emplace_back([method](void* self) { std::invoke(method, Self(self)); });
    }

private:
    static T& Self(void* instance) { return *static_cast<T*>(instance); }

    TypeInfo& type;
};

namespace detail {

template <class Declarer>
Declarer* DeclarerOf(void (*describe)(Fields<Declarer>&));

template <class T>
std::shared_ptr<void> MakeValue() {
    return {new T(), [](void* value) { delete static_cast<T*>(value); }};
}

template <class T>
TypeInfo BuildTypeInfo() {
    TypeInfo type;
    type.name = DottedName(typeid(T));
    if constexpr (std::is_default_constructible_v<T>) {
        if constexpr (std::is_convertible_v<T*, Component*>) {
            type.makeComponent = []() -> Component* { return new T(); };
            type.castRow = NewCastRow();
        } else {
            type.make = &MakeValue<T>;
        }
    }
    if constexpr (requires { &T::Describe; }) {
        using Declarer = std::remove_pointer_t<decltype(DeclarerOf(&T::Describe))>;
        Fields<T> fields(type);
        if constexpr (std::is_same_v<Declarer, T>) {
            T::Describe(fields);
        } else {
            fields.template Base<Declarer>();
        }
    }
    return type;
}

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

template <class T, class... Candidates>
constexpr int IndexAmong() {
    int index = 0;
    return ((std::is_same_v<T, Candidates> || (++index, false)) || ...) ? index : -1;
}

template <class Target>
constexpr void DescribeReference(ValueType& type, ValueKind kind, Target*) {
    type.kind = kind;
    type.target = &typeid(Target);
    type.cast = [](Tracked* candidate) -> void* { return dynamic_cast<std::remove_const_t<Target>*>(candidate); };
}

template <class T>
constexpr void DescribeList(ValueType& type) {
    type.kind = ValueKind::List;
    type.element = &ValueTypeOf<typename T::value_type>;
    type.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
    type.resize = [](void* list, std::size_t size) { *static_cast<T*>(list) = T(size); };
    type.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
}

template <class T>
constexpr void DescribeOptional(ValueType& type) {
    type.kind = ValueKind::Optional;
    type.element = &ValueTypeOf<typename T::value_type>;
    type.size = [](const void* value) -> std::size_t { return static_cast<const T*>(value)->has_value(); };
    type.resize = [](void* value, std::size_t size) { *static_cast<T*>(value) = size ? T(std::in_place) : T(); };
    type.at = [](void* value, std::size_t) -> void* { return &**static_cast<T*>(value); };
}

template <class T>
constexpr void DescribeMap(ValueType& type) {
    using Key = typename T::key_type;
    type.kind = ValueKind::Map;
    type.key = &ValueTypeOf<Key>;
    type.element = &ValueTypeOf<typename T::mapped_type>;
    type.size = [](const void* map) { return static_cast<const T*>(map)->size(); };
    type.resize = [](void* map, std::size_t) { static_cast<T*>(map)->clear(); };
    type.insert = [](void* map, const void* key) -> void* {
        return &(*static_cast<T*>(map))[*static_cast<const Key*>(key)];
    };
    type.forEach = [](void* map, const ValueType::EntryVisitor& visit) {
        for (auto& [key, value] : *static_cast<T*>(map)) visit(&key, &value);
    };
}

template <class T>
constexpr ValueType BuildValueType() {
    ValueType type{};
    type.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    type.make = &MakeValue<T>;
    // In the order of ValueKind.
    constexpr int plain = IndexAmong<T, bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat,
                                     Color, Rect, Bounds, DateTime>();
    if constexpr (plain >= 0) {
        type.kind = static_cast<ValueKind>(plain);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(DescribedEnum<T>, "Declare the enumeration with ENGINE_ENUM or ENGINE_MEMBER_ENUM");
        type.kind = ValueKind::Enum;
        type.enumeration = &EnumOf<T>;
    } else if constexpr (kIsA<T, Ref>) {
        DescribeReference(type, ValueKind::Ref, decltype(std::declval<T>().Get()){});
    } else if constexpr (kIsA<T, Template>) {
        DescribeReference(type, ValueKind::Template, decltype(std::declval<T>().Get()){});
    } else if constexpr (kIsA<T, std::shared_ptr>) {
        using Held = std::remove_const_t<typename T::element_type>;
        type.kind = ValueKind::Asset;
        type.record = &TypeOf<Held>;
        type.setAsset = [](void* asset, const std::shared_ptr<void>& value) {
            *static_cast<T*>(asset) = std::static_pointer_cast<Held>(value);
        };
    } else if constexpr (kIsA<T, std::vector>) {
        DescribeList<T>(type);
    } else if constexpr (kIsA<T, std::optional>) {
        DescribeOptional<T>(type);
    } else if constexpr (requires { typename T::mapped_type; }) {
        DescribeMap<T>(type);
    } else {
        static_assert(
            requires { &T::Describe; }, "The field's type needs a Describe function");
        type.kind = ValueKind::Record;
        type.record = &TypeOf<T>;
    }
    return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = detail::BuildTypeInfo<T>();
    return type;
}

template <class T>
const ValueType& ValueTypeOf() {
    static constexpr ValueType type = detail::BuildValueType<T>();
    return type;
}

}  // namespace engine
