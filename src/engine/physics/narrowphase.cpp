/*
 * Answers exact questions on shapes with Bullet's distance, penetration and ray tests. Each test
 * on two shapes goes through ForEachPairing, which makes the first a Bullet convex on the stack
 * and pairs it with the other, or with the triangles of a mesh that lie near. Mesh trees are built
 * on first use by TreeOf, kept by mesh version and shared by all the tests. Rays are cast in the
 * shape's own space, and the hit is turned back into the world by CastRay.
 */
#include "engine/physics/narrowphase.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <unordered_map>

#include "engine/core/run_static.h"
#include "engine/physics/bullet_math.h"
#include "engine/render/mesh.h"

namespace engine::physics {
namespace {

using Kind = ColliderShape::Kind;

/// Shapes nearer than this have no usable direction between them.
constexpr float kSmallestGap = 1e-4f;

/// Bullet's search tree over the triangles of a mesh, which it reads in place.
struct MeshTree {
    // Needs at least one vertex. The tree reads the mesh's own arrays, so these must stay where
    // they are while it is in use.
    explicit MeshTree(const Asset<Mesh>& source)
        : mesh(source),
          triangles(static_cast<int>(source->indices.size() / 3), reinterpret_cast<int*>(source->indices.data()),
                    3 * sizeof(std::uint32_t), static_cast<int>(source->vertices.size()),
                    &source->vertices.front().position.x, sizeof(MeshVertex)),
          shape(&triangles, /*useQuantizedAabbCompression=*/true) {}

    // Weak, so that the tree does not keep its mesh alive; once expired, it marks the entry for
    // removal.
    std::weak_ptr<Mesh> mesh;
    // Declared before the shape, whose constructor already walks these triangles to build the
    // tree.
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;
};

// Trees of dead meshes are dropped only when a new one is added. The entry just made survives
// that, as the caller still holds its mesh, and references to other living entries stay valid
// because the map never moves its nodes.
btBvhTriangleMeshShape& TreeOf(const Asset<Mesh>& mesh) {
    auto& treesByVersion = RunSingleton<std::unordered_map<std::uint64_t, MeshTree>>();
    const auto [entry, isNew] = treesByVersion.try_emplace(mesh->Version(), mesh);
    if (isNew) std::erase_if(treesByVersion, [](const auto& other) { return other.second.mesh.expired(); });
    return entry->second.shape;
}

/// Calls `use` with Bullet's form of a shape that is no mesh. A sphere or a capsule is a point or a line with a margin.
template <class Use>
auto WithConvex(const ColliderShape& shape, Use use) {
    if (shape.kind == Kind::Box) {
        btBoxShape box(ToBullet(shape.extents));
        // Distance tests work on the core without its margin. At 0 the core is the whole box;
        // otherwise it would be smaller, with its corners counted as rounded.
        box.setMargin(0);
        return use(box);
    }
    if (shape.kind == Kind::Sphere) return use(btSphereShape(shape.extents.x));
    // Bullet wants the length between the centres of the caps: a radius of 0.5 and a half height
    // of 1 give 2 * (1 - 0.5) = 1.
    return use(btCapsuleShape(shape.extents.x, 2 * (shape.extents.y - shape.extents.x)));
}

template <class Visit>
class TriangleVisitor final : public btTriangleCallback {
public:
    explicit TriangleVisitor(Visit visitor) : visit(visitor) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        visit(triangle);
    }

private:
    Visit visit;
};

/// Calls `visit` with the convex shape and each convex part of the other that lies near it.
template <class Visit>
void ForEachPairing(const ColliderShape& convex, const ColliderShape& other, Visit visit) {
    WithConvex(convex, [&](const btConvexShape& shape) {
        const auto visitPart = [&](const btConvexShape& part) { visit(shape, part); };
        if (other.kind != Kind::Mesh) return WithConvex(other, visitPart);

        btVector3 min, max;
        // The convex shape's box in the mesh's space, where the tree is searched: for an unrotated
        // mesh at x = 10, a sphere at x = 12 is looked for around x = 2.
        shape.getAabb(PlaceOf(other).inverseTimes(PlaceOf(convex)), min, max);
        TriangleVisitor visitor(visitPart);
        btScaledBvhTriangleMeshShape(&TreeOf(other.mesh), ToBullet(other.extents))
            .processAllTriangles(&visitor, min, max);
    });
}

std::optional<Overlap> OverlapOf(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b,
                                 const btTransform& placeOfB) {
    const btVector3 guess = ToBullet(kUp);
    btGjkEpaSolver2::sResults result;
    // Cores that are apart overlap only by their margins: two spheres of radius 0.5 with centres
    // 0.8 apart are 0.5 + 0.5 - 0.8 = 0.2 deep. The normal leads from b to a, and the point is
    // moved from b's core out to its surface.
    if (btGjkEpaSolver2::Distance(&a, placeOfA, &b, placeOfB, guess, result) && result.distance > kSmallestGap) {
        const float depth = a.getMargin() + b.getMargin() - result.distance;
        if (depth <= 0) return std::nullopt;
        const Vec3 normal = Normalized(FromBullet(result.witnesses[0] - result.witnesses[1]));
        return Overlap{depth, normal, FromBullet(result.witnesses[1]) + normal * b.getMargin()};
    }
    // The cores meet or nearly do, so the gap between them gives no direction; this slower test
    // finds the shortest way out instead.
    if (!btGjkEpaSolver2::Penetration(&a, placeOfA, &b, placeOfB, guess, result)) return std::nullopt;
    const Vec3 wayOut = FromBullet(result.witnesses[1] - result.witnesses[0]);
    return Overlap{glm::length(wayOut), Normalized(wayOut), FromBullet(result.witnesses[1])};
}

/// Like CastRay, in the shape's own space; the distance is a share of the way.
std::optional<SurfaceHit> CastSegment(const btVector3& from, const btVector3& to, const ColliderShape& shape) {
    if (shape.kind == Kind::Box) {
        btScalar share = 1;
        btVector3 normal;
        const btVector3 extents = ToBullet(shape.extents);
        // A segment that starts inside enters through no face and leaves the normal at zero, which
        // counts as a miss.
        if (!btRayAabb(from, to, -extents, extents, share, normal) || normal.isZero()) return std::nullopt;
        // Bullet's normal here points into the box.
        return SurfaceHit{share, -FromBullet(normal)};
    }

    btCollisionWorld::ClosestRayResultCallback result(from, to);
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    const auto cast = [&](const btCollisionShape& target) {
        const btTransform& origin = btTransform::getIdentity();
        btCollisionObject object;
        // Both ends are already in the shape's space, so the target stays at the origin and the
        // normal comes out in that space too.
        btCollisionWorld::rayTestSingle(btTransform(origin.getBasis(), from), btTransform(origin.getBasis(), to),
                                        &object, &target, origin, result);
    };
    if (shape.kind == Kind::Mesh) {
        cast(btScaledBvhTriangleMeshShape(&TreeOf(shape.mesh), ToBullet(shape.extents)));
    } else {
        WithConvex(shape, cast);
    }
    // A share of 0 means that the way begins at or in the shape rather than in front of it.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
    return SurfaceHit{result.m_closestHitFraction, Normalized(FromBullet(result.m_hitNormalWorld))};
}

}  // namespace

bool Prepare(const ColliderShape& shape) {
    if (shape.kind != Kind::Mesh) return true;
    if (!shape.mesh || shape.mesh->indices.empty()) return false;
    TreeOf(shape.mesh);
    // A scale of 0 on one axis makes the product 0 and the mesh flat. Mirrored meshes pass: 1 * -1
    // * 2 is -2.
    return shape.extents.x * shape.extents.y * shape.extents.z != 0;
}

bool Touch(const ColliderShape& a, const ColliderShape& b) {
    // ForEachPairing takes a mesh only as its second shape. The swapped call has none in front, so
    // it goes no deeper.
    if (a.kind == Kind::Mesh) return b.kind != Kind::Mesh && Touch(b, a);

    bool touch = false;
    ForEachPairing(a, b, [&](const btConvexShape& shape, const btConvexShape& part) {
        btGjkEpaSolver2::sResults result;
        // Distance fails when the cores overlap, which is a touch as well. Shapes that just meet
        // count here, while OverlapOf gives nothing for a depth of 0. After the first touch the
        // remaining triangles are visited but not tested.
        touch = touch || !btGjkEpaSolver2::Distance(&shape, PlaceOf(a), &part, PlaceOf(b), ToBullet(kUp), result) ||
                result.distance <= shape.getMargin() + part.getMargin();
    });
    return touch;
}

std::optional<Overlap> DeepestOverlap(const ColliderShape& convex, const ColliderShape& other) {
    std::optional<Overlap> deepest;
    ForEachPairing(convex, other, [&](const btConvexShape& shape, const btConvexShape& part) {
        const std::optional<Overlap> overlap = OverlapOf(shape, PlaceOf(convex), part, PlaceOf(other));
        if (overlap && (!deepest || overlap->depth > deepest->depth)) deepest = overlap;
    });
    return deepest;
}

std::optional<SurfaceHit> CastRay(const Ray& ray, float maxDistance, const ColliderShape& shape) {
    // The cast ends behind the shape: a share of a very long way would be too coarse.
    const Bounds bounds = shape.WorldBounds();
    // With the centre 10 ahead and extents of length 3, the cast ends at 13.01 even if the ray is
    // unlimited.
    const float farSide = glm::dot(bounds.center - ray.origin, ray.direction) + glm::length(bounds.extents) + kRaySkin;
    const float end = std::min(maxDistance, farSide);
    if (end < 0) return std::nullopt;

    const btTransform place = PlaceOf(shape);
    // Starts a skin's width behind the origin, so that a ray that begins on a surface still meets
    // it from outside.
    const std::optional<SurfaceHit> hit =
        CastSegment(place.invXform(ToBullet(ray.At(-kRaySkin))), place.invXform(ToBullet(ray.At(end))), shape);
    if (!hit) return std::nullopt;
    // Turns the share back into a distance from the origin: half of the way from -0.01 to 13.01 is
    // 6.5. A hit within the skin would be negative and becomes 0.
    return SurfaceHit{std::max(0.0f, Lerp(-kRaySkin, end, hit->distance)), shape.rotation * hit->normal};
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape) {
    if (shape.kind == Kind::Mesh) {
        return std::make_unique<btScaledBvhTriangleMeshShape>(&TreeOf(shape.mesh), ToBullet(shape.extents));
    }
    return WithConvex(shape, []<class Convex>(const Convex& convex) -> std::unique_ptr<btCollisionShape> {
        // Copies the concrete type, box margin included, because the shape that WithConvex hands
        // over ends with the call.
        return std::make_unique<Convex>(convex);
    });
}

}  // namespace engine::physics
