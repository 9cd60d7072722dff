#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/random.h"
#include "engine/core/run_static.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/contact_matrix.h"
#include "engine/physics/proxy.h"

namespace engine::physics {

/// Knows where the running colliders are. It reads a collider only after that has changed, and only once it is asked
/// something, so those that stand still cost nothing.
class World {
public:
    static World& Current() { return RunSingleton<World>(); }

    World();

    Proxy& Add(Collider& collider);
    void Remove(Proxy& proxy);
    void MarkChanged(Proxy& proxy);
    void AddCarrier(const Object& object) { ++carriers[&object]; }
    void RemoveCarrier(const Object& object);

    /// Null when there is no running body or character controller on or above the object.
    Object* CarrierOf(Object& object) const;
    LayerMask LayersMeeting(int layer) const { return matrix->LayersMeeting(layer); }

    /// The colliders on these layers whose bounds reach into the box, in the order they were switched on. This answer
    /// and the next are valid until another is asked for.
    std::span<Proxy*> Near(const Bounds& bounds, LayerMask layers);
    /// The same for those that a ray may hit.
    std::span<Proxy*> Along(const Ray& ray, float maxDistance, LayerMask layers);

    /// The proxies that have changed since ForgetUntested, unused ones included.
    std::span<Proxy* const> Untested();
    void ForgetUntested();

private:
    void ReadChanged();
    void Read(Proxy& proxy);

    Asset<ContactMatrix> matrix;
    Broadphase broadphase;
    std::deque<Proxy> proxies;
    std::vector<Proxy*> unused;
    std::vector<Proxy*> changed;
    std::vector<Proxy*> untested;
    /// How many each object holds. Bodies come and go mid-run, so its entries come from the block pool.
    std::unordered_map<const Object*, int, std::hash<const Object*>, std::equal_to<const Object*>,
                       block_pool::Allocator<std::pair<const Object* const, int>>>
        carriers;
    std::uint64_t lastSerial = 0;
    RandomGenerator shuffler;
};

}  // namespace engine::physics
