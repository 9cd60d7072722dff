#include "engine/core/block_pool.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>

namespace engine::block_pool {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooling = false;  // so that the sanitizers see each block's life
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = kLargestPooledBlock / kStep;
/// Blocks are asked of the heap a chunk of at least this many bytes at a time, in one allocation.
constexpr std::size_t kChunkBytes = 16384;
constexpr std::size_t kLeastBlocksPerChunk = 16;

struct FreeBlock {
    FreeBlock* next;
};

/// Chunks are never given back: the pool holds the most that was ever in use at once.
struct Pool {
    std::mutex mutex;
    std::array<FreeBlock*, kClasses> free{};
};

Pool& ThePool() {
    static Pool* const pool = new Pool();  // outlives every static that might still end a block
    return *pool;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (!kPooling || size == 0 || size > kLargestPooledBlock) return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    FreeBlock*& first = pool.free[sizeClass];
    if (!first) {
        const std::size_t blockSize = (sizeClass + 1) * kStep;
        const std::size_t blocks = std::max(kLeastBlocksPerChunk, kChunkBytes / blockSize);
        const std::size_t chunkSize = blocks * blockSize;
        auto* chunk = static_cast<std::byte*>(::operator new(chunkSize));
        for (std::size_t i = blocks; i-- > 0;) {
            first = new (chunk + i * blockSize) FreeBlock{first};
        }
    }
    FreeBlock* block = first;
    first = block->next;
    return block;
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooling || size == 0 || size > kLargestPooledBlock) return ::operator delete(block);
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    FreeBlock*& first = pool.free[ClassOf(size)];
    first = new (block) FreeBlock{first};
}

}  // namespace engine::block_pool
