#pragma once

#include <optional>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

/// Where a copy goes. What is not given stays as in the original, relative to the new parent.
struct Placement {
    Object* parent = nullptr;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
    bool shown = true;             ///< A copy put in hidden has nothing of it created until it is shown.
};

/// Copies an object with all that is below it into the scene: every described field is filled, references inside
/// point into the copy, and its active components are created, all before this returns.
Object& Copy(const Object& original, const Placement& placement = {});

/// Copies the component's object, and gives the copy's counterpart of the component.
template <class T>
T& Copy(const T& original, const Placement& placement = {}) {
    return Copy(original.Owner(), placement).template Get<T>();
}

/// An object from content that waits outside the scene to be copied, held by a component on its root (or as an Object).
/// Its fields can be read; none of its hooks ever run.
template <class T>
class Template {
public:
    Template() = default;
    explicit Template(const T* root) : original(root) {}

    T& Instantiate(const Placement& placement = {}) const { return Copy(*original, placement); }
    T& Instantiate(Object& parent) const { return Instantiate({.parent = &parent}); }

    const T* Get() const { return original.Get(); }
    const T* operator->() const { return original.operator->(); }
    const T& operator*() const { return *original; }
    explicit operator bool() const { return static_cast<bool>(original); }
    bool operator==(const Template&) const = default;

private:
    Ref<const T> original;
};

}  // namespace engine
