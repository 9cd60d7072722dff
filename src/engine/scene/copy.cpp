/*
 * Copies an object tree in two passes. The first builds the new objects and components, copies
 * their fields and pairs each original with its copy; the second turns references that lead into
 * the original towards the copy. The second has to wait for the whole tree, since a field may
 * refer to something that is copied later. Copy then inserts the finished tree into the current
 * scene.
 */
#include "engine/core/run_static.h"
#include "engine/describe/type_info.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

/// Which thing of a copy stands for which thing of its original.
class Counterparts {
public:
    // The handle's index is the slot: index 40 makes the table at least 41 long. The original must
    // stay alive until the references are redirected, as they are matched by its handle.
    void Pair(const Tracked& original, Tracked& copy) {
        const std::uint32_t index = original.GetHandle().index;
        if (index >= byIndex.size()) byIndex.resize(index + 1);
        byIndex[index] = &copy;
        used.push_back(index);
    }

    /// Points the references in a value that lead into the original at the copy.
    void Redirect(void* value, const ValueType& type) const {
        switch (type.kind) {
            case ValueKind::Ref: return Redirect(*static_cast<UntypedRef*>(value));
            case ValueKind::Record: return Redirect(value, type.record());
            case ValueKind::List:
            case ValueKind::Optional:
                // Relies on the order of ValueKind: kinds up to Enum are taken to hold no
                // references, so a long list of numbers is passed over without a walk.
                if (type.element().kind <= ValueKind::Enum) return;
                for (std::size_t i = 0; i < type.size(value); ++i) Redirect(type.at(value, i), type.element());
                return;
            case ValueKind::Map:
                // Only the values of a map are redirected; its keys stay as they were copied.
                return type.forEach(value, [&](const void*, void* entry) { Redirect(entry, type.element()); });
            default: return;
        }
    }

    void Redirect(void* record, const TypeInfo& type) const {
        for (const FieldInfo& field : type.fields) {
            if (field.IsAction() || field.type->kind <= ValueKind::Enum) continue;
            if (void* value = field.Address(record)) Redirect(value, *field.type);
        }
    }

    void Clear() {
        // Resets just the slots that were written, so the cost follows the size of the copied tree
        // and not the length of the table. A slot left set would redirect references in a later
        // copy.
        for (const std::uint32_t index : used) byIndex[index] = nullptr;
        used.clear();
        components.clear();
    }

    std::vector<Component*> components;  ///< Of the copy.

private:
    void Redirect(UntypedRef& ref) const {
        Tracked* original = ref.handle.Target();
        // A reference to something outside the copied tree has no counterpart and stays as it is,
        // so original and copy share that target.
        Tracked* copy = original && ref.handle.index < byIndex.size() ? byIndex[ref.handle.index] : nullptr;
        if (!copy) return;
        // Both are of one class, so the part that the reference holds lies at the same distance in each.
        const std::ptrdiff_t distance = static_cast<std::byte*>(ref.address) - reinterpret_cast<std::byte*>(original);
        // A reference held 16 bytes into the original comes to lie 16 bytes into the copy.
        ref = {copy->GetHandle(), reinterpret_cast<std::byte*>(copy) + distance};
    }

    std::vector<Tracked*> byIndex;
    std::vector<std::uint32_t> used;
};

void CopyFields(Component& from, Component& to) {
    // The cast to void* gives the start of the complete object, which may differ from the address
    // of its Component part.
    void* source = dynamic_cast<void*>(&from);
    void* target = dynamic_cast<void*>(&to);
    for (const FieldInfo& field : from.Type().fields) {
        if (void* value = field.Address(target)) field.type->copy(value, field.Address(source));
    }
}

}  // namespace

std::unique_ptr<Object> SceneGraph::CopyTree(const Object& original) {
    Counterparts& counterparts = RunSingleton<Counterparts>();
    // The lambda takes itself as `self`, since it can't call itself by name. Names are given when
    // objects are created, and only the switch, tag, layer and local place are copied here, not
    // the state that ties an object to a scene.
    const auto fill = [&counterparts](const auto& self, const Object& from, Object& to) -> void {
        counterparts.Pair(from, to);
        to.tag = from.tag;
        to.layer = from.layer;
        to.activeSelf = from.activeSelf;
        to.localPosition = from.localPosition;
        to.localRotation = from.localRotation;
        to.localScale = from.localScale;
        to.components.reserve(from.components.size());
        for (const auto& component : from.components) {
            Component& copy = NewComponent(to, component->Type());
            copy.enabledSelf = component->enabledSelf;
            CopyFields(*component, copy);
            counterparts.Pair(*component, copy);
            counterparts.components.push_back(&copy);
        }
        to.children.reserve(from.children.size());
        for (const Object* child : from.children) self(self, *child, NewChild(to, child->name));
    };

    std::unique_ptr<Object> tree = NewTree(original.name);
    fill(fill, original, *tree);
    for (Component* component : counterparts.components) {
        counterparts.Redirect(dynamic_cast<void*>(component), component->Type());
    }
    counterparts.Clear();
    return tree;
}

Object& Copy(const Object& original, const Placement& placement) {
    std::unique_ptr<Object> tree = SceneGraph::CopyTree(original);
    // Hidden before Insert, so the tree enters the scene with its switch already off.
    if (!placement.shown) tree->Hide();
    return SceneGraph::Current().Insert(std::move(tree), placement);
}

}  // namespace engine
