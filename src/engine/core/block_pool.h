#pragma once

#include <cstddef>

namespace engine {

/// Small blocks for things that a running frame makes and ends by the hundred (objects, components, tween states,
/// routine frames): each size class keeps the blocks given back, so that once a run has warmed up, making one asks
/// nothing of the heap. Blocks of more than `kLargestPooledBlock` bytes go to the heap as usual. Any thread may use it.
namespace block_pool {

constexpr std::size_t kLargestPooledBlock = 2048;

void* Allocate(std::size_t size);
/// `size` is the one given to Allocate.
void Free(void* block, std::size_t size) noexcept;

/// An allocator for standard containers whose blocks come from the pool.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor): allocators convert implicitly

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace block_pool

}  // namespace engine
