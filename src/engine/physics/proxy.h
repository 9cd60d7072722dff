#pragma once

#include "engine/physics/physics.h"

struct btDbvtNode;

namespace engine::physics {

/// A running collider as the physics world last saw it. Proxies are used again, but never freed within a run.
struct Proxy {
    Collider* collider = nullptr;  ///< Null while unused.
    std::uint64_t serial = 0;      ///< Rises with each collider switched on; 0 while unused.

    ColliderShape shape;
    Bounds bounds;
    int layer = 0;
    bool isTrigger = false;
    Ref<Object> carrier;  ///< The object that holds its body or character controller.

    btDbvtNode* leaf = nullptr;
    bool isChanged = false;   ///< The collider has changed since all this was read.
    bool isUntested = false;  ///< All this has changed since its contacts were last worked out.
};

}  // namespace engine::physics
