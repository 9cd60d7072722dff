/*
 * Keeps an event's listeners in a shared list and calls them. RaiseWith holds on to the list while
 * it runs, so an Add or Remove from inside a call sees a second owner and puts a changed copy in
 * its place. Listeners whose owner is gone are cleared out by the next Add.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace engine {

bool EventBase::HasListeners() const {
    return listeners && std::ranges::any_of(*listeners, [](const Listener& each) { return each.owner.Target(); });
}

void EventBase::Add(Listener listener) {
    const auto gone = [](const Listener& each) { return !each.owner.Target(); };
    if (listeners && listeners.use_count() == 1) {
        std::erase_if(*listeners, gone);
        listeners->push_back(std::move(listener));
        return;
    }
    auto next = std::allocate_shared<Listeners>(block_pool::Allocator<Listeners>());
    if (listeners) {
        next->reserve(listeners->size() + 1);
        std::ranges::remove_copy_if(*listeners, std::back_inserter(*next), gone);
    }
    next->push_back(std::move(listener));
    listeners = std::move(next);
}

void EventBase::Remove(const Tracked* owner, const MethodKey* method) {
    const auto matches = [&](const Listener& each) {
        // Without a method, all listeners of the owner match.
        return each.owner == owner->GetHandle() && (!method || each.method == *method);
    };
    // With nothing to remove, a list in use isn't copied for nothing.
    if (!listeners || std::ranges::none_of(*listeners, matches)) return;
    if (listeners.use_count() > 1)
        listeners = std::allocate_shared<Listeners>(block_pool::Allocator<Listeners>(), *listeners);
    std::erase_if(*listeners, matches);
}

void EventBase::RaiseWith(void* arguments) const {
    // A listener may change the list, or destroy the event itself.
    const auto raised = listeners;
    if (!raised) return;
    // Runs over the list as it was: a listener added meanwhile waits for the next raise, and one
    // removed meanwhile is still called if its owner exists.
    for (const Listener& listener : *raised) {
        if (!listener.owner) continue;
        if (listener.callMethod) {
            listener.callMethod(listener.target, listener.method, arguments);
        } else {
            listener.call(arguments);
        }
    }
}

}  // namespace engine
