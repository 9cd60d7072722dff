#pragma once

#include <vector>

#include "engine/physics/proxy.h"
#include "engine/scene/contact.h"

namespace engine::physics {

class World;

/// The trigger contacts from one step to the next. Only pairs with a collider that has changed are tested.
class Contacts {
public:
    Contacts() {
        touching.reserve(kRoom);
        touchingBefore.reserve(kRoom);
    }

    /// Delivers exits, then enters, then stays; each in the order the colliders were switched on.
    void Step(World& world);

private:
    /// Pairs that touch at once: a level has a few dozen at most (21 over the benchmark's 32 levels), so the lists
    /// never have to grow mid-run.
    static constexpr std::size_t kRoom = 128;

    struct Pair {
        Pair(const Proxy& a, const Proxy& b);

        /// Neither collider has been switched off since the pair was made.
        bool IsLive() const { return serials == std::pair(first->serial, second->serial); }
        bool operator<(const Pair& other) const { return serials < other.serials; }

        const Proxy* first;
        const Proxy* second;
        std::pair<std::uint64_t, std::uint64_t> serials;
    };

    void FindTouching(World& world);
    static void Deliver(const Pair& pair, ContactPhase phase);

    std::vector<Pair> touching;  ///< Both are sorted.
    std::vector<Pair> touchingBefore;
};

}  // namespace engine::physics
