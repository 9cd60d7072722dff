#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "engine/physics/collider.h"

namespace engine {

/// One bit for each layer.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// Empty for the -1 of an unknown layer name.
constexpr LayerMask MaskOf(int layer) {
    return layer < 0 ? 0 : LayerMask{1} << layer;
}

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries see the transforms as they are now, find triggers too, and allocate nothing.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
inline constexpr float kGravity = 9.81f;

/// Whether a query sees trigger colliders.
enum class TriggerInteraction { Collide, Ignore };

/// The nearest hit. A ray that starts on a surface hits it at distance 0; one that starts inside a collider misses it.
/// The direction may have any length.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = kAllLayers,
                              TriggerInteraction triggers = TriggerInteraction::Collide);
/// The same against one collider.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const Collider& collider);
/// Fills `found` with as many as fit, in the order they were switched on, and gives their number.
int OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask layers = kAllLayers);

/// Gives the simulation of falling bodies room for every body in the scene, hidden ones included, so that bodies that
/// begin to fall mid-run ask nothing of the heap. Called once a level is built.
void MakeRoomForBodies();

/// The engine's step: moves the falling bodies, then delivers the contacts.
void Step();

}  // namespace Physics

}  // namespace engine
