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

/// Sizes up to kFineLimit go up in fine steps: most pooled things (objects, components, tween states) are a few hundred
/// bytes, and each block of a class is as large as its largest size, so coarse steps would leave a tenth to a fifth of
/// every such block unused. Above it the steps are coarse, as there are few such blocks.
constexpr std::size_t kFineStep = 16;
constexpr std::size_t kFineLimit = 512;
constexpr std::size_t kCoarseStep = 64;
constexpr std::size_t kFineClasses = kFineLimit / kFineStep;
constexpr std::size_t kClasses = kFineClasses + (kLargestPooledBlock - kFineLimit) / kCoarseStep;
static_assert(kLargestPooledBlock % kCoarseStep == 0 && kFineLimit % kCoarseStep == 0);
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
    if (size <= kFineLimit) return (size + kFineStep - 1) / kFineStep - 1;
    return kFineClasses + (size - kFineLimit + kCoarseStep - 1) / kCoarseStep - 1;
}

std::size_t BlockSizeOf(std::size_t sizeClass) {
    if (sizeClass < kFineClasses) return (sizeClass + 1) * kFineStep;
    return kFineLimit + (sizeClass - kFineClasses + 1) * kCoarseStep;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (!kPooling || size == 0 || size > kLargestPooledBlock) return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    FreeBlock*& first = pool.free[sizeClass];
    if (!first) {
        const std::size_t blockSize = BlockSizeOf(sizeClass);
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
