/*
 * Answers ray and sphere queries from the current World and runs the physics step. A query takes
 * its candidates from the world, ordered by serial, and puts them to the narrowphase's exact
 * tests. The simulation of falling bodies and the contacts live in run singletons, so what
 * MakeRoomForBodies reserves is there for the later steps.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/contacts.h"
#include "engine/physics/falling_bodies.h"
#include "engine/physics/narrowphase.h"
#include "engine/physics/world.h"
#include "engine/scene/scene.h"

namespace engine::Physics {
namespace {

using physics::Proxy;
using physics::World;

/// Among all colliders, or against `only`.
std::optional<RayHit> NearestHit(Ray ray, float maxDistance, LayerMask layers, const Collider* only,
                                 TriggerInteraction triggers = TriggerInteraction::Collide) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vec3()) return std::nullopt;

    std::optional<RayHit> nearest;
    for (const Proxy* proxy : World::Current().Along(ray, maxDistance, layers)) {
        if (only && proxy->collider != only) continue;
        if (triggers == TriggerInteraction::Ignore && proxy->collider->IsTrigger()) continue;
        const std::optional<physics::SurfaceHit> hit = physics::CastRay(ray, maxDistance, proxy->shape);
        // Candidates come in the order of their serials, so at equal distances the collider
        // switched on first wins.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = RayHit{proxy->collider, ray.At(hit->distance), hit->normal, hit->distance};
        }
    }
    return nearest;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, TriggerInteraction triggers) {
    return NearestHit(ray, maxDistance, layers, nullptr, triggers);
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const Collider& collider) {
    return NearestHit(ray, maxDistance, kAllLayers, &collider);
}

int OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask layers) {
    const ColliderShape sphere = ColliderShape::Sphere(center, radius);
    std::size_t count = 0;
    for (const Proxy* proxy : World::Current().Near(sphere.WorldBounds(), layers)) {
        // Once the span is full, the test is skipped. The result therefore never exceeds its size,
        // and does not tell whether more colliders touch the sphere.
        if (count < found.size() && physics::Touch(sphere, proxy->shape)) found[count++] = proxy->collider;
    }
    return static_cast<int>(count);
}

void MakeRoomForBodies() {
    RunSingleton<physics::FallingBodies>().MakeRoom(Scene::CountAll<Body>());
}

void Step() {
    World& world = World::Current();
    // Bodies move first, so that the contacts are worked out from the places they have just
    // reached.
    RunSingleton<physics::FallingBodies>().Step(world);
    RunSingleton<physics::Contacts>().Step(world);
}

}  // namespace engine::Physics
