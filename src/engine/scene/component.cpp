/*
 * Passes a component's requests on to the current SceneGraph and RoutineScheduler, and keeps only
 * flags and an epoch number on the component. It also holds the fallback hooks and logs exceptions
 * with the path of their owner.
 */
#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/describe/type_info.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

void Component::SetEnabled(bool on) {
    // Only a real change is noted for the layout, but Refresh runs either way.
    if (enabledSelf != on) ArrangementNotes::Changed(*ownerObject);
    enabledSelf = on;
    SceneGraph::Current().Refresh(*this);
}

void Component::DestroyComponent() {
    SceneGraph::Current().Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!ownerObject->IsActive() || isBeingDestroyed) return {};
    return RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Needs no walk over the routines; one started after this belongs to the new epoch and runs
    // on.
    ++routineEpoch;
}

void Component::WatchMoves() {
    SceneGraph::Watch(*ownerObject);
}

void Component::OnFirstFrame() {}

// Reaching these two shows that the class has no such hook, so none of its instances is asked again.

void Component::OnFrame() {
    typeInfo->missingHooks |= SceneGraph::Frame;
}

void Component::OnAfterFrame() {
    typeInfo->missingHooks |= SceneGraph::AfterFrame;
}

void ReportException(const Tracked* owner, const std::exception& error) {
    // A null owner fails both casts, so the message is logged alone.
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        Log::Error("{} ({}): {}", component->Owner().Path(), component->Type().ShortName(), error.what());
    } else if (const auto* object = dynamic_cast<const Object*>(owner)) {
        Log::Error("{}: {}", object->Path(), error.what());
    } else {
        Log::Error("{}", error.what());
    }
}

}  // namespace engine
