/*
 * Ties colliders to their proxies in the physics world and works out their world shapes. A proxy
 * is held from OnEnable to OnDisable; moves and edits reach it through MarkChanged, which does
 * nothing without one. Shape reads the object anew at each call, so it needs no proxy.
 */
#include "engine/physics/collider.h"

#include "engine/describe/fields.h"
#include "engine/physics/world.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline_mesh.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
    ENGINE_FIELDS(fields, trigger);
}

void Collider::SetTrigger(bool isTrigger) {
    trigger = isTrigger;
    MarkChanged();
}

void Collider::OnCreate() {
    WatchMoves();
}

void Collider::OnEnable() {
    proxy = &physics::World::Current().Add(*this);
}

void Collider::OnDisable() {
    // The pointer is already null when Remove runs, so a MarkChanged from then on does nothing.
    if (proxy) physics::World::Current().Remove(*std::exchange(proxy, nullptr));
}

void Collider::MarkChanged() {
    if (proxy) physics::World::Current().MarkChanged(*proxy);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>();
    ENGINE_FIELDS(fields, center, size);
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    MarkChanged();
}

ColliderShape BoxCollider::Shape() const {
    const Object& object = Owner();
    // Extents stay positive under a mirroring scale: size 2 at scale -3 gives 3.
    return {ColliderShape::Kind::Box, object.ToWorld(center), object.Rotation(),
            glm::abs(size * object.WorldScale()) * 0.5f};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>();
    ENGINE_FIELDS(fields, center, radius);
}

ColliderShape SphereCollider::Shape() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    // It stays round, so the largest scale counts: radius 0.5 at scale (1, 2, -4) gives 2.
    return ColliderShape::Sphere(Owner().ToWorld(center), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>();
    ENGINE_FIELDS(fields, center, radius, height);
}

ColliderShape CapsuleCollider::Shape() const {
    return ColliderShape::Capsule(Owner(), center, radius, height);
}

void RoadCollider::OnCreate() {
    Collider::OnCreate();
    // Only a SplineMesh that is there at creation is listened to.
    if (auto* road = Owner().Find<SplineMesh>()) road->Changed.Subscribe(this, [this] { MarkChanged(); });
}

ColliderShape RoadCollider::Shape() const {
    const Object& object = Owner();
    // For a mesh the extents are the scale itself, with its sign and not halved.
    ColliderShape shape{ColliderShape::Kind::Mesh, object.Position(), object.Rotation(), object.WorldScale()};
    if (auto* road = object.Find<SplineMesh>()) {
        shape.mesh = road->Built();
    } else if (const auto* renderer = object.Find<MeshRenderer>()) {
        shape.mesh = renderer->mesh;
    }
    return shape;
}

}  // namespace engine
