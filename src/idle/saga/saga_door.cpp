/*
 * Opens a gate and then its nodes one after another. InitDoor has to supply the nodes before
 * OpenDoor, or only the gate itself opens.
 */
#include "idle/saga/saga_door.h"

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_player.h"
#include "idle/saga/saga_node.h"

namespace {

constexpr float kNodeOpeningGap = 0.3f;

}  // namespace

void SagaDoor::Describe(engine::Fields<SagaDoor>& fields) {
    ENGINE_FIELDS(fields, openAnims, openParticle, doorLock);
}

void SagaDoor::OpenDoor() {
    doorLock->Hide();
    for (const auto& anim : openAnims) anim->Play();
    openParticle->Play();
    StartRoutine(OpenNodes());
}

engine::Routine SagaDoor::OpenNodes() {
    // Three nodes open at 0, 0.3 and 0.6 seconds. The loop keeps its place in `openNodes` across
    // each wait, so the list must not change meanwhile.
    for (const auto& node : openNodes) {
        node->OpenNode();
        co_await engine::Seconds(kNodeOpeningGap);
    }
}
