#pragma once

#include <cstddef>
#include <memory>

namespace engine {
class Body;
}

namespace engine::physics {

class World;

/// Simulates the bodies that are not kinematic. Only they and the solid colliders near them take part.
class FallingBodies {
public:
    FallingBodies();
    ~FallingBodies();

    /// Room for this many bodies falling at once, so that as many beginning to fall later ask nothing of the heap.
    void MakeRoom(std::size_t bodies);
    /// The body takes part from the next step, until it is kinematic or stops running.
    void Add(Body& body);
    void Step(World& world);

private:
    class Simulation;

    std::unique_ptr<Simulation> simulation;
};

}  // namespace engine::physics
