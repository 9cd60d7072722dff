#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collider_shape.h"

class btCollisionShape;

// Exact tests on one or two shapes. Once a mesh is prepared, none of them allocates.
namespace engine::physics {

/// A ray may start this far below a surface and still hit it.
inline constexpr float kRaySkin = 0.01f;

struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

/// How far one shape is sunk into another.
struct Overlap {
    float depth = 0;
    Vec3 normal;  ///< The way out.
    Vec3 point;   ///< On the other shape.
};

/// False for a shape with nothing to touch. Builds the search tree of a mesh that has none yet.
bool Prepare(const ColliderShape& shape);

/// Two meshes never touch.
bool Touch(const ColliderShape& a, const ColliderShape& b);
/// `convex` is no mesh.
std::optional<Overlap> DeepestOverlap(const ColliderShape& convex, const ColliderShape& other);
/// The ray's direction has length 1.
std::optional<SurfaceHit> CastRay(const Ray& ray, float maxDistance, const ColliderShape& shape);

/// The shape at the origin. That of a mesh must not outlive the mesh.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape);

}  // namespace engine::physics
