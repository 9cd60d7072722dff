#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/collider_shape.h"

// For the few source files that call Bullet; no header includes it.
namespace engine::physics {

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
