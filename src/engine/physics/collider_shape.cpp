/*
 * Works out a capsule's world sizes and the axis-aligned box around each kind of shape.
 */
#include "engine/physics/collider_shape.h"

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace engine {

ColliderShape ColliderShape::Capsule(const Object& object, Vec3 center, float radius, float height) {
    const Vec3 scale = glm::abs(object.WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // At least as tall as it is wide: world radius 1 with a scaled height of 0.5 becomes a sphere.
    const Vec3 halfSize{worldRadius, std::max(worldRadius, height * scale.y / 2), worldRadius};
    return {Kind::Capsule, object.ToWorld(center), object.Rotation(), halfSize};
}

Bounds ColliderShape::WorldBounds() const {
    const Mat4 place = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
    switch (kind) {
        case Kind::Box: return Bounds{{}, extents}.Transformed(place);
        case Kind::Mesh: return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(glm::scale(place, extents));
        // The reach of the straight core along each axis, plus the radius: extents (0.5, 1, 0.5)
        // lying along x give (1, 0.5, 0.5). A sphere has no core.
        default: return {position, glm::abs(rotation * kUp) * (extents.y - extents.x) + extents.x};
    }
}

}  // namespace engine
