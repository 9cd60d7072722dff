/*
 * Keeps a proxy for each collider that is switched on, and finds those near a box or along a ray.
 * A change only lists the proxy; the next query, or Untested, reads all that are listed into the
 * broadphase before it answers. What was read also stays listed as untested until ForgetUntested
 * is called.
 */
#include "engine/physics/world.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/physics/narrowphase.h"

namespace engine::physics {
namespace {

// Works within the span it is given: the kept proxies move to its front and the rest is left in no
// useful state. Sorting makes the order independent of the tree's form.
std::span<Proxy*> OnLayersInOrder(std::span<Proxy*> proxies, LayerMask layers) {
    const auto others = std::ranges::remove_if(proxies, [&](Proxy* proxy) { return !(MaskOf(proxy->layer) & layers); });
    const std::span<Proxy*> kept = proxies.first(proxies.size() - others.size());
    std::ranges::sort(kept, {}, &Proxy::serial);
    return kept;
}

}  // namespace

World::World() : matrix(Content::FindAsset<ContactMatrix>("physics")) {
    if (!matrix) matrix = std::make_shared<ContactMatrix>();
}

Proxy& World::Add(Collider& collider) {
    if (unused.empty()) {
        unused.push_back(&proxies.emplace_back());
        // Room to list every proxy as unused, so that a collider switched off mid-run asks nothing of the heap.
        unused.reserve(proxies.size());
    }
    Proxy& proxy = *unused.back();
    unused.pop_back();

    proxy.collider = &collider;
    // A proxy that is used again gets a new serial, so a pair made with its former collider no
    // longer counts as live.
    proxy.serial = ++lastSerial;
    MarkChanged(proxy);
    return proxy;
}

void World::Remove(Proxy& proxy) {
    broadphase.Remove(proxy);
    // The flags outlast the reset because the proxy may still be in the lists they stand for;
    // cleared, it could be listed twice. The broadphase comes first, as the reset also clears the
    // leaf.
    proxy = {.isChanged = proxy.isChanged, .isUntested = proxy.isUntested};
    unused.push_back(&proxy);
}

void World::MarkChanged(Proxy& proxy) {
    if (!std::exchange(proxy.isChanged, true)) changed.push_back(&proxy);
}

void World::RemoveCarrier(const Object& object) {
    // Counted, so that an object added more than once stays a carrier until its last removal.
    if (--carriers[&object] <= 0) carriers.erase(&object);
}

// The nearest carrier, beginning with the object itself; null if there is none up to the root.
Object* World::CarrierOf(Object& object) const {
    Object* above = &object;
    while (above && !carriers.contains(above)) above = above->Parent();
    return above;
}

std::span<Proxy*> World::Near(const Bounds& bounds, LayerMask layers) {
    ReadChanged();
    return OnLayersInOrder(broadphase.Overlapping(bounds), layers);
}

std::span<Proxy*> World::Along(const Ray& ray, float maxDistance, LayerMask layers) {
    ReadChanged();
    return OnLayersInOrder(broadphase.Along(ray, maxDistance), layers);
}

std::span<Proxy* const> World::Untested() {
    ReadChanged();
    return untested;
}

void World::ForgetUntested() {
    for (Proxy* proxy : untested) proxy->isUntested = false;
    untested.clear();
}

void World::ReadChanged() {
    // In random order: a level's colliders come sorted along the road, which would turn the tree into a chain.
    while (!changed.empty()) {
        std::swap(shuffler.Pick(changed), changed.back());
        Proxy& proxy = *changed.back();
        changed.pop_back();
        proxy.isChanged = false;
        // A proxy removed since it was listed has no collider and just leaves the list. If it was
        // taken into use again, it is read once, for the new collider.
        if (proxy.collider) Read(proxy);
    }
}

void World::Read(Proxy& proxy) {
    const Collider& collider = *proxy.collider;
    proxy.shape = collider.Shape();
    proxy.bounds = proxy.shape.WorldBounds();
    proxy.layer = collider.Owner().Layer();
    proxy.isTrigger = collider.IsTrigger();
    proxy.carrier = CarrierOf(collider.Owner());

    // One box that is not a number would spoil all those above it in the tree.
    const bool isFinite = std::isfinite(glm::length(proxy.bounds.Max()));
    if (isFinite && Prepare(proxy.shape)) {
        broadphase.Place(proxy);
    } else {
        broadphase.Remove(proxy);
    }
    // Listed even when it has just left the broadphase, since its earlier contacts may no longer
    // hold.
    if (!std::exchange(proxy.isUntested, true)) untested.push_back(&proxy);
}

}  // namespace engine::physics
