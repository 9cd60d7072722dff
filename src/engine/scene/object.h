#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine {

class Component;
class Object;
struct TypeInfo;
template <class T>
const TypeInfo& TypeOf();

namespace detail {
using ExactCast = void* (*)(Component*);
/// A new number for a type that components are tested against.
int NewCastTarget();
/// `exact(component)`, worked out once for each component type and target, then looked up.
void* CachedCast(Component* component, int target, ExactCast exact);
}  // namespace detail

/// The component as a T (a component class or an interface), or null. As a dynamic_cast, but at the cost of a look-up.
template <class T>
T* ComponentAs(Component* component) {
    static const int target = detail::NewCastTarget();
    return static_cast<T*>(detail::CachedCast(
        component, target, [](Component* candidate) -> void* { return dynamic_cast<T*>(candidate); }));
}
template <class T>
const T* ComponentAs(const Component* component) {
    return ComponentAs<T>(const_cast<Component*>(component));
}

/// Whether a search looks at hidden objects.
enum class Hidden { Skip, Include };
/// What stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// Notes that the UI's layout step keeps on objects, so that it lays out again only the canvases where something that
/// decides the layout has changed: which objects are shown, in what order, with what components, and where a layout
/// has placed them. What lies on the UI's own components tells these notes itself.
struct ArrangementNotes {
    /// The object holds a canvas: changes at or below it are noted on it. It starts as changed.
    static void NoteCanvas(Object& object);
    /// Whether a canvas was ever created on the object. On an active object, every canvas has been.
    static bool MayHoldCanvas(const Object& object);
    /// Whether a change was noted on this object of a canvas since the last call; clears the note.
    static bool TakeChange(Object& object);
    /// A layout sets this object's position, so moving it by other means is a change.
    static void PlacedByLayout(Object& object);
    /// Notes a change on every canvas object at and above this one.
    static void Changed(const Object& object);
};

/// A thing in the scene: a name, a place, ordered children and components. The scene owns it; others hold a Ref.
class Object final : public Tracked {
public:
    /// A new empty object, shown, at its parent's origin.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    /// Takes effect at the end of the frame, for all that is below it too.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    void SetActive(bool shown);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// Its own switch, whatever those of its ancestors.
    bool IsActiveSelf() const { return activeSelf; }
    /// It and all its ancestors are shown, and it is in the scene rather than in a template.
    bool IsActive() const { return active; }

    // Hierarchy.

    Object* Parent() const { return parent; }
    /// Null makes it a root of the scene. It becomes the last child.
    void SetParent(Object* newParent, Keep keep = Keep::World);
    /// Valid until the children change.
    std::span<Object* const> Children() const { return children; }
    /// By a path of names such as "Body/Head", hidden objects included; null when there is none.
    Object* FindChild(std::string_view path) const;
    /// The first of this name at any depth, itself and hidden objects included.
    Object* FindNamed(std::string_view objectName);
    /// True for the ancestor itself too.
    bool IsBelow(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the siblings.
    void SetSiblingIndex(int index);
    /// Makes room for `more` children beyond those it has, so that adding or moving them in under it mid-run asks
    /// nothing of the heap.
    void ReserveChildren(std::size_t more) { children.reserve(children.size() + more); }

    // Place, relative to the parent.

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x) { SetLocalPosition({x, localPosition.y, localPosition.z}); }
    void SetLocalY(float y) { SetLocalPosition({localPosition.x, y, localPosition.z}); }
    void SetLocalZ(float z) { SetLocalPosition({localPosition.x, localPosition.y, z}); }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalAngles() const { return EulerAngles(localRotation); }
    void SetLocalAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Place in the world.

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldStep) { SetPosition(Position() + worldStep); }
    Quat Rotation() const { return World().rotation; }
    void SetRotation(Quat rotation);
    Vec3 Angles() const { return EulerAngles(Rotation()); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// These three change nothing for a zero direction. SetRight and SetUp take the shortest turn from no rotation.
    void SetRight(Vec3 direction);
    void SetUp(Vec3 direction);
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    /// Turns about one of its own axes.
    void Rotate(Vec3 localAxis, float angle) { SetLocalRotation(localRotation * AngleAxis(angle, localAxis)); }
    void RotateInWorld(Vec3 worldAxis, float angle) { SetRotation(AngleAxis(angle, worldAxis) * Rotation()); }

    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. T is a component class or an interface; searches go depth first and include this object.

    /// Creates it at once when the object is active. Needs engine/describe/fields.h.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Null when there is none.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindHere(&Cast<T>));
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Require(FindHere(&Cast<T>), typeid(T)));
    }
    template <class T>
    std::vector<Ref<T>> All() const {
        return AsRefs<T>(Collect(&Cast<T>, false, Hidden::Include));
    }
    template <class T>
    T* FindBelow(Hidden hidden = Hidden::Skip) const {
        return static_cast<T*>(FindDown(&Cast<T>, hidden));
    }
    template <class T>
    T& GetBelow(Hidden hidden = Hidden::Skip) const {
        return *static_cast<T*>(Require(FindDown(&Cast<T>, hidden), typeid(T)));
    }
    /// Hidden::Skip leaves out hidden descendants; the object's own switch does not matter.
    template <class T>
    std::vector<Ref<T>> AllBelow(Hidden hidden = Hidden::Skip) const {
        return AsRefs<T>(Collect(&Cast<T>, true, hidden));
    }
    template <class T>
    T* FindAbove() const {
        return static_cast<T*>(FindUp(&Cast<T>));
    }
    /// Calls `visit(T&)` for each that AllBelow would list, in the same order, without making a list. The visitor may
    /// show and hide objects, but must add, move or remove none below this one.
    template <class T, class Visit>
    void ForEachBelow(Hidden hidden, Visit&& visit) const {
        using Visitor = std::remove_reference_t<Visit>;
        VisitDown(&Cast<T>, hidden, const_cast<void*>(static_cast<const void*>(&visit)),
                  [](void* visitor, void* found) { (*static_cast<Visitor*>(visitor))(*static_cast<T*>(found)); });
    }

private:
    friend class SceneGraph;
    friend struct ArrangementNotes;
    using Caster = void* (*)(Component*);

    struct WorldPlace {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    Object() = default;

    template <class T>
    static void* Cast(Component* component) {
        return ComponentAs<T>(component);
    }
    template <class T>
    static std::vector<Ref<T>> AsRefs(const std::vector<void*>& found) {
        std::vector<Ref<T>> refs;
        refs.reserve(found.size());
        for (void* component : found) refs.emplace_back(static_cast<T*>(component));
        return refs;
    }
    void* FindHere(Caster cast) const;
    void* FindDown(Caster cast, Hidden hidden) const;
    void* FindUp(Caster cast) const;
    std::vector<void*> Collect(Caster cast, bool descend, Hidden hidden) const;
    void CollectInto(std::vector<void*>& found, Caster cast, bool descend, Hidden hidden) const;
    void VisitDown(Caster cast, Hidden hidden, void* visitor, void (*visit)(void* visitor, void* found)) const;
    void* Require(void* found, const std::type_info& type) const;

    const WorldPlace& World() const {
        if (worldIsStale) RefreshWorld();
        return world;
    }
    void RefreshWorld() const;
    void MarkMoved();
    void NotifyWatchers();

    Object* parent = nullptr;
    std::vector<Object*> children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;
    bool inScene = false;
    bool dying = false;
    bool keptAcrossLoads = false;
    bool watched = false;
    mutable bool worldIsStale = true;
    bool holdsCanvas = false;
    mutable bool arrangementChanged = false;
    bool placedByLayout = false;
    int layer = 0;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPlace world;

    std::string name;
    std::string tag;
};

inline bool ArrangementNotes::MayHoldCanvas(const Object& object) {
    return object.holdsCanvas;
}

/// An object, for a holder that only cares where it is.
using Transform = Object;

}  // namespace engine
