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

}  // namespace block_pool

}  // namespace engine
