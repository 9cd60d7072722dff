/*
 * Keeps proxies in a Bullet box tree and gathers those whose boxes meet a volume or a ray. A
 * proxy's leaf tells whether it is in the tree. Both questions share one stack and one list, so an
 * answer overwrites the one before.
 */
#include "engine/physics/broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/narrowphase.h"
#include "engine/physics/proxy.h"

namespace engine::physics {
namespace {

/// A collider that has moved gets this much room around it, so that the tree changes only now and then.
constexpr float kRoomToMove = 0.5f;
constexpr std::size_t kUsualAnswerSize = 256;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

}  // namespace

struct Broadphase::Tree final : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }

    btDbvt boxes;
    btNodeStack stack;
    std::vector<Proxy*> found;
};

Broadphase::Broadphase() : tree(std::make_unique<Tree>()) {
    tree->stack.reserve(btDbvt::DOUBLE_STACKSIZE);
    tree->found.reserve(kUsualAnswerSize);
}

Broadphase::~Broadphase() = default;

void Broadphase::Place(Proxy& proxy) {
    btDbvtVolume volume = VolumeOf(proxy.bounds);
    if (proxy.leaf) {
        // Changes nothing while the old box still holds the new one, else stores the new one
        // widened: 2 to 3 is kept as 1.5 to 3.5, so a further move of up to 0.5 leaves the tree
        // alone.
        tree->boxes.update(proxy.leaf, volume, kRoomToMove);
    } else {
        proxy.leaf = tree->boxes.insert(volume, &proxy);
    }
}

void Broadphase::Remove(Proxy& proxy) {
    if (proxy.leaf) tree->boxes.remove(std::exchange(proxy.leaf, nullptr));
}

std::span<Proxy*> Broadphase::Overlapping(const Bounds& bounds) {
    const btDbvtVolume volume = VolumeOf(bounds);
    tree->found.clear();
    tree->boxes.collideTVNoStackAlloc(tree->boxes.m_root, volume, tree->stack, *tree);
    // Leaves may be wider than their colliders, so the present bounds decide.
    std::erase_if(tree->found, [&](const Proxy* proxy) { return !Intersect(volume, VolumeOf(proxy->bounds)); });
    return tree->found;
}

std::span<Proxy*> Broadphase::Along(const Ray& ray, float maxDistance) {
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // Stands in for a division by zero on an axis that the ray does not move along.
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    const btVector3 origin = ToBullet(ray.origin);
    const btVector3 skin = ToBullet(Vec3(kRaySkin));
    tree->found.clear();
    // The skin widens the boxes. The limit counts in lengths of the direction, so it is a distance
    // only if that has length 1.
    tree->boxes.rayTestInternal(tree->boxes.m_root, origin, /*rayTo, unused*/ origin, inverse, signs, maxDistance,
                                -skin, skin, tree->stack, *tree);
    return tree->found;
}

}  // namespace engine::physics
