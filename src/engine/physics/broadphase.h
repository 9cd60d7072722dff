#pragma once

#include <memory>
#include <span>

#include "engine/math/math.h"

struct btDbvtNode;

namespace engine::physics {

struct Proxy;

/// A tree of boxes that tells which colliders may lie in a place.
class Broadphase {
public:
    Broadphase();
    ~Broadphase();

    /// Puts the proxy where its bounds are, whether it was in the tree or not.
    void Place(Proxy& proxy);
    void Remove(Proxy& proxy);

    /// Both answers are valid until the next question.
    std::span<Proxy*> Overlapping(const Bounds& bounds);
    std::span<Proxy*> Along(const Ray& ray, float maxDistance);

private:
    struct Tree;

    std::unique_ptr<Tree> tree;
};

}  // namespace engine::physics
