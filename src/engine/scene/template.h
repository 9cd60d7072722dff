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

namespace detail {

/// A template that content names, built the first time it is used, so that a run reads only what it needs.
class TemplateSource {
public:
    /// Throws a ContentError for a fault in the template.
    virtual UntypedRef Build() const = 0;

    virtual ~TemplateSource() = default;
};

/// What a Template holds, whatever its type: the content reader fills it.
struct TemplateValue {
    const Tracked* Root() const {
        if (!root.handle && source) root = source->Build();
        return root.handle.Target();
    }
    void* Address() const { return Root() ? root.address : nullptr; }

    mutable UntypedRef root;
    const TemplateSource* source = nullptr;  ///< Lives as long as the run's content.
};

}  // namespace detail

/// An object from content that waits outside the scene to be copied, held by a component on its root (or as an Object).
/// Its fields can be read; none of its hooks ever run. One that content names is built when it is first used.
template <class T>
class Template : public detail::TemplateValue {
public:
    Template() = default;
    explicit Template(const T* built) : TemplateValue{{HandleOf(built), const_cast<std::remove_const_t<T>*>(built)}} {}

    T& Instantiate(const Placement& placement = {}) const { return Copy(**this, placement); }
    T& Instantiate(Object& parent) const { return Instantiate({.parent = &parent}); }

    const T* Get() const { return static_cast<const T*>(Address()); }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (const T* built = Get()) return *built;
        detail::ThrowDeadRef(__PRETTY_FUNCTION__, false);
    }
    /// True for one that content names, before it is built.
    explicit operator bool() const { return source || root.handle; }
    bool operator==(const Template& other) const { return Get() == other.Get(); }

private:
    static Handle HandleOf(const T* built) { return Ref<const T>(built).GetHandle(); }
};

}  // namespace engine
