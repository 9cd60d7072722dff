#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider_shape.h"

namespace engine {

/// Walks its object as an upright capsule that slides along solid colliders. It is no collider itself: contacts come
/// from the colliders on and below its object, which never block it.
class CharacterController : public Carrier {
public:
    static void Describe(Fields<CharacterController>& fields);

    /// Moves for this frame's time at a level velocity, under gravity. Does nothing while switched off.
    void SimpleMove(Vec3 velocity);
    bool IsGrounded() const { return grounded; }

private:
    void MoveOutOfSolids(ColliderShape& capsule);

    Vec3 center{0, 1, 0};
    float radius = 0.5f;
    float height = 2;
    float stepHeight = 0.3f;  ///< It walks over what is lower.

    float fallSpeed = 0;
    bool grounded = false;
};

}  // namespace engine
