#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What the colliders on and below an object belong to. A contact needs one on at least one side.
class Carrier : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void MarkCollidersChanged(const Object& object);
};

/// A carrier that the game moves (kinematic), or that falls and bumps into solid colliders. It falls in the
/// form that its own solid colliders have when it begins to.
class Body : public Carrier {
public:
    static void Describe(Fields<Body>& fields);

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);

    /// These count only while it is not kinematic.
    bool useGravity = true;
    Vec3 velocity;

private:
    void OnEnable() override;

    bool kinematic = true;
};

}  // namespace engine
