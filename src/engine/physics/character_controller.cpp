#include "engine/physics/character_controller.h"

#include "engine/describe/fields.h"
#include "engine/physics/narrowphase.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

/// The longest move between two looks at the surroundings, in radii, so that no wall is passed through.
constexpr float kLongestStride = 0.5f;
/// Enough to come out of a corner between a floor and two walls.
constexpr int kPushRounds = 4;
/// The least upward part of a normal that can be stood on.
constexpr float kLeastFooting = 0.2f;
/// Gravity presses it down at least this fast, so that it follows slopes and steps downwards.
constexpr float kLeastFallSpeed = 1;

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
    ENGINE_FIELDS(fields, center, radius, height, stepHeight);
}

void CharacterController::SimpleMove(Vec3 velocity) {
    const float seconds = Time::Delta();
    if (!IsRunning() || seconds <= 0) return;

    fallSpeed = grounded ? kLeastFallSpeed : fallSpeed + Physics::kGravity * seconds;
    grounded = false;
    const Vec3 move = (Flat(velocity) - kUp * fallSpeed) * seconds;

    ColliderShape capsule = ColliderShape::Capsule(Owner(), center, radius, height);
    capsule.rotation = Quat();
    const Vec3 start = capsule.position;
    const int strides = capsule.extents.x > 0 ? CeilToInt(glm::length(move) / (capsule.extents.x * kLongestStride)) : 1;
    for (int stride = 0; stride < strides; ++stride) {
        capsule.position += move / static_cast<float>(strides);
        MoveOutOfSolids(capsule);
    }
    Owner().Translate(capsule.position - start);
}

void CharacterController::MoveOutOfSolids(ColliderShape& capsule) {
    physics::World& world = physics::World::Current();
    bool pushed = true;
    for (int round = 0; pushed && round < kPushRounds; ++round) {
        pushed = false;
        for (const physics::Proxy* solid : world.Near(capsule.WorldBounds(), world.LayersMeeting(Owner().Layer()))) {
            if (solid->isTrigger || solid->collider->Owner().IsBelow(Owner())) continue;
            const std::optional<physics::Overlap> overlap = physics::DeepestOverlap(capsule, solid->shape);
            if (!overlap) continue;

            const float feet = capsule.position.y - capsule.extents.y;
            if (overlap->normal.y > kLeastFooting && overlap->point.y <= feet + stepHeight + overlap->depth) {
                // Straight up, so that it neither slides down a slope nor is held back by a step.
                capsule.position.y += overlap->depth / overlap->normal.y;
                grounded = true;
            } else {
                capsule.position += overlap->normal * overlap->depth;
            }
            pushed = true;
        }
    }
}

}  // namespace engine
