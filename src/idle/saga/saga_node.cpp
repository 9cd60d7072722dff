#include "idle/saga/saga_node.h"

#include <fmt/format.h>

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_player.h"
#include "game/runner/feedback/vibration_manager.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.35f;
constexpr float kNodeOpeningGap = 0.3f;

}  // namespace

void NodeData::Describe(engine::Fields<NodeData>& fields) {
    ENGINE_FIELDS(fields, levelMode, enableNode, disableNode, nodeName);
}

void SagaNode::Describe(engine::Fields<SagaNode>& fields) {
    ENGINE_FIELDS(fields, nodes, nodeText);
}

void SagaNode::InitNode(LevelMode mode, bool isOpenNode, engine::Vec3 meshPosition) {
    nodeLevelMove = mode;
    nodeText->SetText(CurrentData().nodeName);
    SetActiveNode(isOpenNode, meshPosition, Owner().Rotation());
    if (mode != LevelMode::Wedding) activeNode->SetRight(engine::Flat(Owner().Position() - meshPosition));
}

const NodeData& SagaNode::CurrentData() const {
    const auto found = std::ranges::find(nodes, nodeLevelMove, &NodeData::levelMode);
    if (found == nodes.end()) {
        throw std::runtime_error(fmt::format("the saga map has no node for {}", engine::NameOf(nodeLevelMove)));
    }
    return *found;
}

void SagaNode::SetActiveNode(bool open, engine::Vec3 position, engine::Quat rotation) {
    if (activeNode) activeNode->DestroyNow();
    const NodeData& data = CurrentData();
    activeNode = (open ? data.enableNode : data.disableNode).Instantiate({&Owner(), position, rotation});
    isOpen = open;
}

void SagaNode::OpenNode() {
    SetActiveNode(true, activeNode->Position(), activeNode->Rotation());
    engine::Tweens::Scale(activeNode, activeNode->LocalScale() * kPulseScale, kPulseTime)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
    VibrationManager::StartHaptic(HapticType::SoftImpact);
}

void SagaNode::OpenText() {
    nodeText->Show();
}

void SagaNode::CloseText() {
    nodeText->Hide();
}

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
    for (const auto& node : openNodes) {
        node->OpenNode();
        co_await engine::Seconds(kNodeOpeningGap);
    }
}
