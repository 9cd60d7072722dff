#include "engine/core/event.h"

#include <algorithm>

namespace engine {

bool EventBase::HasListeners() const {
    return listeners && std::ranges::any_of(*listeners, [](const Listener& each) { return each.owner.Target(); });
}

void EventBase::Add(Listener listener) {
    auto next = std::make_shared<std::vector<Listener>>();
    if (listeners) {
        next->reserve(listeners->size() + 1);
        std::ranges::copy_if(*listeners, std::back_inserter(*next),
                             [](const Listener& each) { return each.owner.Target(); });
    }
    next->push_back(std::move(listener));
    listeners = std::move(next);
}

void EventBase::Remove(const Tracked* owner, const MethodKey* method) {
    const auto matches = [&](const Listener& each) {
        return each.owner == owner->GetHandle() && (!method || each.method == *method);
    };
    if (!listeners || std::ranges::none_of(*listeners, matches)) return;
    auto next = std::make_shared<std::vector<Listener>>(*listeners);
    std::erase_if(*next, matches);
    listeners = std::move(next);
}

void EventBase::RaiseWith(void* arguments) const {
    // A listener may change the list, or destroy the event itself.
    const auto raised = listeners;
    if (!raised) return;
    for (const Listener& listener : *raised) {
        if (listener.owner) listener.call(arguments);
    }
}

}  // namespace engine
