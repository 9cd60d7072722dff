/*
 * Builds the runtime descriptions of C++ types and reaches into live objects through them. A field
 * is found by adding its byte offset to the instance, while static fields, properties and actions
 * go through stored functions. A derived type starts as a copy of its base's description, with
 * offsets moved to where the base lies inside it, so its fields work on a pointer to the derived
 * object.
 */
#include "engine/describe/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/describe/fields.h"

namespace engine {
namespace {

void* Shifted(void* instance, std::ptrdiff_t offset) {
    return static_cast<std::byte*>(instance) + offset;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is never scanned again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

FieldInfo& FieldInfo::Required() {
    required = true;
    return *this;
}

FieldInfo& FieldInfo::Category(std::string_view heading) {
    category = heading;
    return *this;
}

FieldInfo& FieldInfo::Mark(std::any marker) {
    markers.Add(std::move(marker));
    return *this;
}

void* FieldInfo::Address(void* instance) const {
    if (staticAddress) return staticAddress();
    return getter || IsAction() ? nullptr : Shifted(instance, offset);
}

void FieldInfo::Get(void* instance, void* value) const {
    // The accessor of a property belongs to the class that declared it, so it is given the
    // instance moved to that base. Without an accessor the value is copied straight from the
    // field's address.
    getter ? getter(Shifted(instance, offset), value) : type->copy(value, Address(instance));
}

void FieldInfo::Set(void* instance, const void* value) const {
    setter ? setter(Shifted(instance, offset), value) : type->copy(Address(instance), value);
}

void FieldInfo::Invoke(void* instance) const {
    action(Shifted(instance, offset));
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

std::string_view TypeInfo::ShortName() const {
    // Dots inside template arguments are skipped: "Game.Box<Game.Item>" gives "Box<Game.Item>".
    // With no dot, rfind returns npos, and adding 1 wraps it to 0, which keeps the whole name.
    return std::string_view(name).substr(name.rfind('.', name.find('<')) + 1);
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    return this == &other || (base && base->DerivesFrom(other));
}

int detail::NewCastRow() {
    static std::atomic<int> rows = 0;
    return rows++;
}

std::string DottedName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // This must precede the next replacement, which would turn the "::" it looks for into a dot.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

void detail::InheritDescription(TypeInfo& type, const TypeInfo& base, std::ptrdiff_t baseOffset) {
    type.base = &base;
    type.markers = base.markers;
    type.executionOrder = base.executionOrder;
    // Each field is copied, then moved: one at 8 in a base that lies at 16 ends up at 24.
    for (const FieldInfo& field : base.fields) type.fields.emplace_back(field).offset += baseOffset;
    if (base.read) {
        type.read = [&base, baseOffset](void* self, const ContentValue& value) {
            base.read(Shifted(self, baseOffset), value);
        };
    }
    // The wrappers refer to the base's own steps, so the base must be fully described by now, must
    // not gain steps later, and must outlive this type.
    for (const auto& step : base.afterLoad) {
        type.afterLoad.emplace_back([&step, baseOffset](void* self) { step(Shifted(self, baseOffset)); });
    }
}

// The reference returned stays valid as more fields are added, because a deque does not move its
// elements when it grows at the end.
FieldInfo& detail::AddField(TypeInfo& type, std::string_view name, const ValueType* valueType, std::ptrdiff_t offset) {
    FieldInfo& field = type.fields.emplace_back();
    field.name = name;
    field.type = valueType;
    field.offset = offset;
    return field;
}

// The address is asked for at each access, not stored, so it may differ from one call to the next.
FieldInfo& detail::AddStaticField(TypeInfo& type, std::string_view name, const ValueType& valueType, void* holder,
                                  void* (*address)(void* holder)) {
    FieldInfo& field = AddField(type, name, &valueType, 0);
    field.staticAddress = [holder, address] { return address(holder); };
    return field;
}

}  // namespace engine
