#pragma once

#include <LinearMath/btAlignedAllocator.h>
#include <LinearMath/btTransform.h>

#include <cstddef>
#include <cstring>

#include "engine/core/block_pool.h"
#include "engine/physics/collider_shape.h"

// For the few source files that call Bullet; no header includes it.
namespace engine::physics {

namespace bullet_blocks {

/// Room before each block for the size that the pool needs back; it keeps the block as aligned as the heap's.
constexpr std::size_t kHeader = alignof(std::max_align_t);

inline void* Allocate(std::size_t size) {
    auto* block = static_cast<std::byte*>(block_pool::Allocate(size + kHeader));
    std::memcpy(block, &size, sizeof size);
    return block + kHeader;
}

inline void Free(void* memory) {
    if (!memory) return;
    std::byte* block = static_cast<std::byte*>(memory) - kHeader;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    block_pool::Free(block, size + kHeader);
}

/// Bullet's blocks (tree nodes, shapes, bodies and their lists) come from the block pool, so that the bodies that begin
/// to fall and the colliders that come and go while a level runs ask nothing of the heap once it has warmed up. Every
/// file that calls Bullet includes this, so it is set before any of them makes a Bullet object.
inline const bool kPooled = (btAlignedAllocSetCustom(&Allocate, &Free), true);

}  // namespace bullet_blocks

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline btTransform PlaceOf(const ColliderShape& shape) {
    return ToBullet(shape.position, shape.rotation);
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace engine::physics
