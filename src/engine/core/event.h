#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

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
    struct Listener {
        Handle owner;
        MethodKey method;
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
    std::shared_ptr<const std::vector<Listener>> listeners;  ///< Replaced, never changed: a raise keeps its own.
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
            Add({owner->GetHandle(), KeyOf(handler), [owner, handler](void* packed) {
                     std::apply([&](auto&... args) { (owner->*handler)(args...); }, *static_cast<Packed*>(packed));
                 }});
        } else {
            Add({owner->GetHandle(), {}, [handler = std::move(handler)](void* packed) mutable {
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
