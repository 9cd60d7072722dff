#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/describe/enum.h"
#include "engine/describe/forward.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine {

class Collider;

/// Behaviour or data on an object. A subclass overrides the hooks it needs and costs nothing for the others.
class Component : public Tracked {
public:
    Object& Owner() const { return *ownerObject; }
    const TypeInfo& Type() const { return *typeInfo; }

    /// Show and hide the whole object.
    void Show() { ownerObject->Show(); }
    void Hide() { ownerObject->Hide(); }
    void SetActive(bool shown) { ownerObject->SetActive(shown); }

    /// The component's own switch ("enabled" in content).
    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool on);
    /// Enabled on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return isRunningNow; }

    /// Removes this component alone, at once.
    void DestroyComponent();

    /// Runs the routine up to its first wait. On a hidden object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    Component() = default;
    /// Asks for OnMoved.
    void WatchMoves();

private:
    friend class SceneGraph;
    friend class RoutineScheduler;
    friend void* detail::CachedCast(Component* component, int target, detail::ExactCast exact);

    /// Once, when the object is first active, whether the component is enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFrame.
    virtual void OnFirstFrame();
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// The object's layer has changed, or its place in the world has since that was last read. It comes in the middle
    /// of the change, so it may only take note.
    virtual void OnMoved() {}

    Object* ownerObject = nullptr;
    const TypeInfo* typeInfo = nullptr;
    std::uint64_t creationSerial = 0;  ///< 0 until created.
    std::uint8_t listedForHooks = 0;
    bool enabledSelf = true;
    bool isRunningNow = false;
    bool hadFirstFrame = false;
    bool isBeingDestroyed = false;
    std::uint32_t routineEpoch = 0;  ///< Routines started in an earlier epoch have been stopped.
};

}  // namespace engine
