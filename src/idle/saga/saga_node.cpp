#include "idle/saga/saga_node.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/runner/feedback/vibration_manager.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.35f;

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
