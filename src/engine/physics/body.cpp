/*
 * Registers carriers with the physics world and hands falling bodies on. Switching a carrier on or
 * off also marks the colliders on and below its object, whose nearest carrier may now be another.
 */
#include "engine/physics/body.h"

#include "engine/describe/fields.h"
#include "engine/physics/falling_bodies.h"
#include "engine/physics/world.h"

namespace engine {

void Carrier::OnEnable() {
    physics::World::Current().AddCarrier(Owner());
    MarkCollidersChanged(Owner());
}

void Carrier::OnDisable() {
    physics::World::Current().RemoveCarrier(Owner());
    MarkCollidersChanged(Owner());
}

void Carrier::MarkCollidersChanged(const Object& object) {
    if (!object.IsActive()) return;
    for (const auto& component : object.Components()) {
        if (auto* collider = ComponentAs<Collider>(component.get())) collider->MarkChanged();
    }
    for (const Object* child : object.Children()) MarkCollidersChanged(*child);
}

void Body::Describe(Fields<Body>& fields) {
    ENGINE_FIELDS(fields, kinematic, useGravity);
}

void Body::OnEnable() {
    Carrier::OnEnable();
    // The flag may have been loaded without a call to SetKinematic, so a falling body is handed on
    // here.
    SetKinematic(kinematic);
}

void Body::SetKinematic(bool isKinematic) {
    kinematic = isKinematic;
    if (!kinematic) RunSingleton<physics::FallingBodies>().Add(*this);
}

}  // namespace engine
