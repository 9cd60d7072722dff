#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace engine {
class TweenPlayer;
}
class SagaNode;

/// The locked gate in front of a loop that has not been reached.
class SagaDoor : public engine::Component {
public:
    static void Describe(engine::Fields<SagaDoor>& fields);

    void InitDoor(std::vector<engine::Ref<SagaNode>> nodes) { openNodes = std::move(nodes); }
    void OpenDoor();

private:
    engine::Routine OpenNodes();

    std::vector<engine::Ref<engine::TweenPlayer>> openAnims;
    engine::Ref<engine::ParticleSystem> openParticle;
    engine::Ref<engine::Object> doorLock;

    std::vector<engine::Ref<SagaNode>> openNodes;
};
