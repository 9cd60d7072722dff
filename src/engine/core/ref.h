#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/block_pool.h"

namespace engine {

class Tracked;

/// Names a Tracked by its place in a table and by the generation of that place, so it can outlive its target.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    /// Null once the target is gone.
    Tracked* Target() const;
    explicit operator bool() const { return Target() != nullptr; }
    bool operator==(const Handle&) const = default;
};

/// Base of whatever a Ref can hold and whatever can own a subscription or a tween. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle GetHandle() const { return ownHandle; }

    // Objects, components and tweens are made and ended by the hundred while a level runs: they come from the block
    // pool, so that a running frame that copies a template or starts a tween asks little or nothing of the heap.
    static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { block_pool::Free(block, size); }

protected:
    /// Makes every Ref to this test false now, ahead of the destructor.
    void Retire();

private:
    Handle ownHandle;
};

namespace detail {

struct Slot {
    Tracked* target;
    std::uint32_t generation;
};
extern Slot* slots;

[[noreturn]] void ThrowDeadRef(const char* signature, bool wasSet);

}  // namespace detail

inline Tracked* Handle::Target() const {
    const detail::Slot& slot = detail::slots[index];
    return slot.generation == generation ? slot.target : nullptr;
}

/// What a Ref is made of, for code that handles references of any type.
struct UntypedRef {
    Handle handle;
    void* address = nullptr;
};

/// How one thing holds another that it does not own. It tests false once the target is gone, and using it then
/// throws. T is a Tracked, or an interface that a Tracked implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : raw{HandleOf(target), const_cast<std::remove_const_t<T>*>(target)} {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// Null when unset or gone.
    T* Get() const { return raw.handle ? static_cast<T*>(raw.address) : nullptr; }
    explicit operator bool() const { return static_cast<bool>(raw.handle); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!raw.handle) detail::ThrowDeadRef(__PRETTY_FUNCTION__, raw.address != nullptr);
        return static_cast<T*>(raw.address);
    }

    Handle GetHandle() const { return raw.handle; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    static Handle HandleOf(const T* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return target->GetHandle();
        } else {
            return dynamic_cast<const Tracked&>(*target).GetHandle();
        }
    }

    UntypedRef raw;
};

}  // namespace engine
