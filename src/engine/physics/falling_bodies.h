#pragma once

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

    /// The body takes part from the next step, until it is kinematic or stops running.
    void Add(Body& body);
    void Step(World& world);

private:
    class Simulation;

    std::unique_ptr<Simulation> simulation;
};

}  // namespace engine::physics
