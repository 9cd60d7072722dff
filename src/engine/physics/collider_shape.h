#pragma once

#include "engine/describe/forward.h"
#include "engine/math/math.h"

namespace engine {

class Mesh;
class Object;

/// A collider's form in the world, with its object's scale worked in.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vec3 position;
    Quat rotation;
    /// Half the size of the box around it. A capsule stands along y; for a mesh this is its scale.
    Vec3 extents;
    Asset<Mesh> mesh;

    static ColliderShape Sphere(Vec3 center, float radius) { return {Kind::Sphere, center, {}, Vec3(radius)}; }
    /// A capsule on an object, from its sizes in the object's own space.
    static ColliderShape Capsule(const Object& object, Vec3 center, float radius, float height);

    Bounds WorldBounds() const;
    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
