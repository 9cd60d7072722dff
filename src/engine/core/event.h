#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/ref.h"

namespace engine {

/// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    bool HasListeners() const;
    /// Ends every subscription of this owner.
    void Unsubscribe(const Tracked* owner) { Remove(owner, nullptr); }
    void Clear() { listeners.reset(); }

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
    /// A member function is called through a plain function and the owner's address, so that subscribing one asks
    /// nothing of the heap; anything else callable is kept in `call`.
    struct Listener {
        Handle owner;
        MethodKey method;
        void* target = nullptr;
        void (*callMethod)(void* target, const MethodKey& method, void* arguments) = nullptr;
        std::function<void(void* arguments)> call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        static_assert(sizeof method <= sizeof key);
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(Listener listener);
    void Remove(const Tracked* owner, const MethodKey* method);
    void RaiseWith(void* arguments) const;

private:
    using Listeners = std::vector<Listener, block_pool::Allocator<Listener>>;
    /// Changed in place only while nothing else holds it; a raise, or a copy of the event, keeps its own. Its blocks
    /// come from the block pool.
    std::shared_ptr<Listeners> listeners;
};

/// A multicast notification. A subscription ends with its owner. Listeners run in subscription order, and adding or
/// removing one during a raise takes effect from the next raise.
template <class... Args>
class Event : public EventBase {
public:
    /// The handler is a member function of the owner, or anything callable.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add({.owner = owner->GetHandle(),
                 .method = KeyOf(handler),
                 .target = const_cast<void*>(static_cast<const void*>(owner)),
                 .callMethod = [](void* target, const MethodKey& key, void* packed) {
                     Handler method;
                     std::memcpy(&method, key.data(), sizeof method);
                     std::apply([&](auto&... args) { (static_cast<Owner*>(target)->*method)(args...); },
                                *static_cast<Packed*>(packed));
                 }});
        } else {
            Add({.owner = owner->GetHandle(),
                 .method = {},
                 .call = [handler = std::move(handler)](void* packed) mutable {
                     std::apply(handler, *static_cast<Packed*>(packed));
                 }});
        }
    }

    using EventBase::Unsubscribe;
    /// Ends the owner's subscriptions of one member function.
    template <class Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        const MethodKey key = KeyOf(method);
        Remove(owner, &key);
    }

    void Raise(Args... args) const {
        Packed packed{args...};
        RaiseWith(&packed);
    }

private:
    using Packed = std::tuple<Args&...>;
};

}  // namespace engine
