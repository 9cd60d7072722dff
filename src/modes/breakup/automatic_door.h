#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

/// A pair of doors that swing open for the groom and slam behind him.
class AutomaticDoor : public engine::Component {
public:
    static void Describe(engine::Fields<AutomaticDoor>& fields);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;
    engine::Ref<engine::ParticleSystem> closingParticle;
};
