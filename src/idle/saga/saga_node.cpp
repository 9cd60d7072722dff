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

void NodeData::SetActiveNode(bool open) {
    Clear();
    activeNode = (open ? enableNode : disableNode).Instantiate({holder, position, rotation});
}

void NodeData::UpdatePositions() {
    position = activeNode->Position();
    rotation = activeNode->Rotation();
}

void NodeData::Clear() {
    if (activeNode) activeNode->DestroyNow();
    activeNode = {};
}

void SagaNode::InitNode(LevelMode mode, bool isOpenNode, engine::Vec3 meshPosition) {
    NodeData& data = FindData(mode);
    if (currentData && currentData != &data) currentData->Clear();
    nodeLevelMove = mode;
    currentData = &data;
    nodeText->SetText(data.nodeName);
    data.holder = &Owner();
    data.position = meshPosition;
    data.rotation = Owner().Rotation();
    data.SetActiveNode(isOpenNode);
    isOpen = isOpenNode;
    if (mode != LevelMode::Wedding) data.activeNode->SetRight(engine::Flat(Owner().Position() - meshPosition));
    data.UpdatePositions();
}

NodeData& SagaNode::FindData(LevelMode mode) {
    const auto found = std::ranges::find(nodes, mode, &NodeData::levelMode);
    if (found == nodes.end()) {
        throw std::runtime_error(fmt::format("the saga map has no node for {}", engine::NameOf(mode)));
    }
    return *found;
}

void SagaNode::OpenNode() {
    currentData->SetActiveNode(true);
    isOpen = true;
    const engine::Ref<engine::Object> activeNode = currentData->activeNode;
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
