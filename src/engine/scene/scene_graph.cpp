/*
 * Keeps the tree of scene objects and turns changes to it into hook calls. A change first updates
 * flags and collects the components concerned in `touched`; their hooks run after that, so they
 * meet a tree already in line. Components that start running are enlisted for the per-frame hooks,
 * which run in execution order. Destroying runs the last hooks at once but frees memory only in
 * DestroyPending, so pointers held further up the call stack stay usable until then.
 */
#include "engine/scene/scene_graph.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/run_static.h"
#include "engine/describe/type_info.h"

namespace engine {
namespace {

/// As std::stable_sort gives, but merged through `buffer`, which is kept: once it has held the largest batch, sorting
/// asks nothing of the heap.
template <class Before>
void StableSort(std::span<Component*> batch, std::vector<Component*>& buffer, Before before) {
    // Merges runs of 1, 2, 4 and so on, back and forth between batch and buffer. Five components
    // take three passes, which leaves the result in the buffer, hence the copy at the end. Of
    // equals, std::merge takes the left one first.
    const std::size_t size = batch.size();
    if (buffer.size() < size) buffer.resize(size);
    std::span<Component*> from = batch;
    std::span<Component*> to(buffer.data(), size);
    for (std::size_t width = 1; width < size; width *= 2) {
        for (std::size_t left = 0; left < size; left += 2 * width) {
            const std::size_t middle = std::min(left + width, size);
            const std::size_t right = std::min(left + 2 * width, size);
            std::merge(from.begin() + left, from.begin() + middle, from.begin() + middle, from.begin() + right,
                       to.begin() + left, before);
        }
        std::swap(from, to);
    }
    if (from.data() != batch.data()) std::ranges::copy(from, batch.begin());
}

}  // namespace

SceneGraph& SceneGraph::Current() {
    return RunSingleton<SceneGraph>();
}

std::unique_ptr<Object> SceneGraph::NewTree(std::string name) {
    std::unique_ptr<Object> object(new Object);
    object->name = std::move(name);
    return object;
}

Object& SceneGraph::NewChild(Object& parent, std::string name) {
    Object& child = *parent.children.emplace_back(NewTree(std::move(name)).release());
    child.parent = &parent;
    return child;
}

Component& SceneGraph::NewComponent(Object& object, const TypeInfo& type) {
    if (!type.makeComponent) throw std::logic_error(fmt::format("{} can't be made as a component", type.name));
    Component& component = *object.components.emplace_back(type.makeComponent());
    component.ownerObject = &object;
    component.typeInfo = &type;
    return component;
}

void SceneGraph::SetInScene(Object& object) {
    object.inScene = true;
    for (Object* child : object.children) SetInScene(*child);
}

Object& SceneGraph::Insert(std::unique_ptr<Object> tree, const Placement& placement) {
    Object& object = *tree;
    // The parent is set before this, as SiblingsOf goes by it, and Refresh comes last, so that
    // OnCreate finds the object in its place.
    object.parent = placement.parent;
    SiblingsOf(object).push_back(tree.release());
    ArrangementNotes::Changed(object);
    if (!object.parent || object.parent->inScene) SetInScene(object);
    object.MarkMoved();
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    Refresh(object);
    return object;
}

void SceneGraph::Replace(std::unique_ptr<Object> scene) {
    for (Object* root : std::vector(roots)) {
        if (!root->keptAcrossLoads) Destroy(*root);
    }
    // The new roots are all in place, with their activity settled, before RefreshTouched runs the
    // first hook, so an OnCreate can find objects of any of them.
    const std::size_t first = touched.size();
    for (Object* root : std::exchange(scene->children, {})) {
        root->parent = nullptr;
        roots.push_back(root);
        SetInScene(*root);
        UpdateActivity(*root, true);
    }
    RefreshTouched(first);
}

void SceneGraph::Clear() {
    while (!roots.empty()) Destroy(*roots.back());
    DestroyPending();
}

// SiblingsOf goes by the current parent, so the object leaves the old list before `parent` changes
// and joins the new one after. Activity is left to Refresh.
void SceneGraph::Move(Object& object, Object* newParent) {
    ArrangementNotes::Changed(object);
    std::erase(SiblingsOf(object), &object);
    object.parent = newParent;
    SiblingsOf(object).push_back(&object);
    ArrangementNotes::Changed(object);
    // A collider must learn that it hangs under another body, even if its place has not been read since it last moved.
    const auto forceMoved = [](const auto& self, Object& moved) -> void {
        moved.worldIsStale = true;
        if (moved.watched) Moved(moved);
        for (Object* child : moved.children) self(self, *child);
    };
    forceMoved(forceMoved, object);
}

void SceneGraph::SetSiblingIndex(Object& object, int index) {
    ArrangementNotes::Changed(object);
    std::vector<Object*>& siblings = SiblingsOf(object);
    std::erase(siblings, &object);
    // The object is already out of the list, so the size is the last valid index: among three
    // siblings, 100 is clamped to 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), &object);
}

void SceneGraph::KeepAcrossLoads(Object& object) {
    object.SetParent(nullptr);
    object.keptAcrossLoads = true;
}

// Nothing is above a root, so `inScene` stands in for the parent's activity; that keeps a
// template's tree inactive and its hooks silent.
void SceneGraph::Refresh(Object& object) {
    const std::size_t first = touched.size();
    UpdateActivity(object, object.parent ? object.parent->active : object.inScene);
    RefreshTouched(first);
}

void SceneGraph::UpdateActivity(Object& object, bool parentIsActive) {
    const bool active = parentIsActive && object.activeSelf && !object.dying;
    // Below an object whose activity stays the same nothing can change, so the walk ends here.
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) {
        if (!active) component->StopAllRoutines();
        touched.push_back(component.get());
    }
    for (Object* child : object.children) UpdateActivity(*child, active);
}

// Works through `touched` from `first` on. If this batch is entries 0 to 4 and a hook shows an
// object with three components, those become 5 to 7, and a nested call handles and drops them
// before this one goes on. Access is by index, as such growth may move the vector.
void SceneGraph::RefreshTouched(std::size_t first) {
    const auto order = [](const Component* component) { return component->typeInfo->executionOrder; };
    const auto batch = std::span(touched).subspan(first);
    if (!std::ranges::is_sorted(batch, {}, order)) {
        StableSort(batch, sorting, [&order](const Component* a, const Component* b) { return order(a) < order(b); });
    }
    for (std::size_t i = first, end = touched.size(); i < end; ++i) Refresh(*touched[i]);
    touched.resize(first);
}

// The serial is given before OnCreate and the running flag is set before OnEnable or OnDisable, so
// a nested Refresh from inside a hook doesn't run the same hook again.
void SceneGraph::Refresh(Component& component) {
    const auto isAwake = [&component] { return component.ownerObject->active && !component.isBeingDestroyed; };
    if (component.creationSerial == 0 && isAwake()) {
        component.creationSerial = ++lastSerial;
        Guarded(&component, [&] { component.OnCreate(); });
    }
    // Asked anew, as OnCreate may have hidden or destroyed the component.
    const bool shouldRun = isAwake() && component.enabledSelf;
    if (shouldRun == component.isRunningNow) return;
    component.isRunningNow = shouldRun;
    if (shouldRun) Enlist(component);
    Guarded(&component, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void SceneGraph::MarkDying(Object& object) {
    object.dying = true;
    // Collected here because UpdateActivity reports only objects whose activity changes, and the
    // components of hidden ones must be dismissed too.
    for (const auto& component : object.components) touched.push_back(component.get());
    for (Object* child : object.children) MarkDying(*child);
}

// With the flag set the component no longer counts as awake, so Refresh can stop it but not create
// it. One that was never created gets no OnDestroy.
void SceneGraph::Dismiss(Component& component) {
    if (std::exchange(component.isBeingDestroyed, true)) return;
    Current().Refresh(component);
    if (component.creationSerial != 0) Guarded(&component, [&] { component.OnDestroy(); });
}

void SceneGraph::RetireTree(Object& object) {
    object.Retire();
    for (const auto& component : object.components) component->Retire();
    for (Object* child : object.children) RetireTree(*child);
}

// Stops the tree's components first, then gives OnDestroy while the object still hangs in its
// place. An object already dying is left alone, so a hook may ask again for a part of the same
// tree.
void SceneGraph::Destroy(Object& object) {
    if (object.dying || !object.inScene) return;
    const std::size_t first = touched.size();
    MarkDying(object);
    Refresh(object);
    for (std::size_t i = first, end = touched.size(); i < end; ++i) Dismiss(*touched[i]);
    touched.resize(first);

    ArrangementNotes::Changed(object);
    std::erase(SiblingsOf(object), &object);
    object.parent = nullptr;
    RetireTree(object);
    deadObjects.emplace_back(&object);
}

void SceneGraph::Destroy(Component& component) {
    if (component.isBeingDestroyed) return;
    Dismiss(component);
    ArrangementNotes::Changed(*component.ownerObject);
    component.Retire();
    auto& components = component.ownerObject->components;
    // Looked up only now, since OnDestroy may have changed the list.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    deadComponents.push_back(std::move(*place));
    components.erase(place);
}

void SceneGraph::DestroyPending() {
    // By index, as a hook may add to `doomed` while this runs; what it adds is destroyed in the
    // same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (Object* object = doomed[i].Get()) Destroy(*object);
    }
    doomed.clear();
    deadComponents.clear();
    deadObjects.clear();
}

void SceneGraph::Enlist(Component& component) {
    // Before its first frame a component waits in that list alone, so OnFrame never comes before
    // OnFirstFrame.
    if (!component.hadFirstFrame) return Enlist(firstFrame, component);
    Enlist(frame, component);
    Enlist(afterFrame, component);
}

void SceneGraph::Enlist(HookList& list, Component& component) {
    // Passes over a type that lacks the hook and a component still listed, such as one hidden and
    // shown again between two runs. New ones go to `arrivals`, since Run may be walking `entries`.
    if ((component.listedForHooks | component.typeInfo->missingHooks) & list.hook) return;
    component.listedForHooks |= list.hook;
    list.arrivals.push_back({component.typeInfo->executionOrder, component.creationSerial, component});
}

/// `call` says whether the component stays in the list.
template <class Call>
void SceneGraph::Run(HookList& list, Call call) {
    if (!list.arrivals.empty()) {
        list.entries.insert(list.entries.end(), list.arrivals.begin(), list.arrivals.end());
        list.arrivals.clear();
        if (!std::is_sorted(list.entries.begin(), list.entries.end()))
            std::sort(list.entries.begin(), list.entries.end());
    }
    // Kept entries slide down over dropped ones; `kept` never passes the entry being read.
    // Dropping clears the bit, so that Enlist takes the component again when it next starts.
    std::size_t kept = 0;
    for (const HookList::Entry& entry : list.entries) {
        Component* component = entry.component.Get();
        if (!component) continue;
        if (component->isRunningNow && call(*component)) {
            list.entries[kept++] = entry;
        } else {
            component->listedForHooks &= static_cast<std::uint8_t>(~list.hook);
        }
    }
    list.entries.resize(kept);
}

void SceneGraph::RunFirstFrameHooks() {
    // What a first-frame hook creates takes its own first frame in this frame too.
    while (!firstFrame.arrivals.empty()) {
        Run(firstFrame, [this](Component& component) {
            // Marked and enlisted before the hook, so a component that stops and restarts itself
            // inside OnFirstFrame isn't given a second one.
            component.hadFirstFrame = true;
            Enlist(component);
            Guarded(&component, [&] { component.OnFirstFrame(); });
            return false;
        });
    }
}

void SceneGraph::RunFrameHooks() {
    Run(frame, [](Component& component) {
        Guarded(&component, [&] { component.OnFrame(); });
        return !(component.typeInfo->missingHooks & Frame);
    });
}

void SceneGraph::RunAfterFrameHooks() {
    Run(afterFrame, [](Component& component) {
        Guarded(&component, [&] { component.OnAfterFrame(); });
        return !(component.typeInfo->missingHooks & AfterFrame);
    });
}

// Not to be called from OnFrame or OnAfterFrame, as reserving may move the entries that Run is
// walking.
void SceneGraph::MakeRoomForHooks() {
    std::size_t withFrame = 0;
    std::size_t withAfterFrame = 0;
    for (const Object* root : roots) {
        root->ForEachBelow<Component>(Hidden::Include, [&](const Component& component) {
            const unsigned missing = component.typeInfo->missingHooks;  // a type not run yet counts as having each
            withFrame += (missing & Frame) ? 0 : 1;
            withAfterFrame += (missing & AfterFrame) ? 0 : 1;
        });
    }
    // The first frames' list and the arrivals keep the room of the most that they have held.
    frame.entries.reserve(withFrame);
    afterFrame.entries.reserve(withAfterFrame);
}

template <class Call>
void SceneGraph::Broadcast(Call call) {
    // A list made beforehand lets hooks create and destroy: what they create isn't called, and
    // what they stop is passed over.
    std::vector<HookList::Entry> all;
    for (Object* root : roots) {
        for (const Ref<Component>& component : root->AllBelow<Component>()) {
            all.push_back({component->typeInfo->executionOrder, component->creationSerial, component});
        }
    }
    std::sort(all.begin(), all.end());
    for (const HookList::Entry& entry : all) {
        Component* component = entry.component.Get();
        if (component && component->isRunningNow) Guarded(component, [&] { call(*component); });
    }
}

void SceneGraph::Pause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void SceneGraph::Focus(bool focused) {
    Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void SceneGraph::Quit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void SceneGraph::Contact(Object& receiver, ContactPhase phase, Collider& other) {
    for (std::size_t i = 0; i < receiver.components.size(); ++i) {
        Component& component = *receiver.components[i];
        if (!component.isRunningNow) continue;
        Guarded(&component, [&] {
            switch (phase) {
                case ContactPhase::Enter: return component.OnTriggerEnter(other);
                case ContactPhase::Stay: return component.OnTriggerStay(other);
                case ContactPhase::Exit: return component.OnTriggerExit(other);
            }
        });
    }
}

// Reaches components that aren't running too. OnMoved must not add or remove components of this
// object, as the loop holds iterators into the list.
void SceneGraph::Moved(Object& object) {
    for (const auto& component : object.components) component->OnMoved();
}

void SceneGraph::Watch(Object& object) {
    object.watched = true;
}

void DeliverContact(Object& receiver, ContactPhase phase, Collider& other) {
    SceneGraph::Contact(receiver, phase, other);
}

}  // namespace engine
