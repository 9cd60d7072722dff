/*
 * Shows a level's node on the map as an open or a locked look, and shrinks dioramas that the
 * picture's bottom edge would cut. InitNode picks the NodeData of a mode, places and turns its
 * look and stores that pose; OpenNode later swaps in the open look at the same pose, so InitNode
 * must come first. SinksBelowView works apart from the nodes, easing its owner's scale after each
 * frame.
 */
#include "idle/saga/saga_node.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/describe/fields.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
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
    // A node set up again for another mode would otherwise show two looks. For the same mode,
    // SetActiveNode does the clearing.
    if (currentData && currentData != &data) currentData->Clear();
    nodeLevelMove = mode;
    // Points into `nodes`, which must not grow or shrink from here on.
    currentData = &data;
    nodeText->SetText(data.nodeName);
    data.holder = &Owner();
    data.position = meshPosition;
    data.rotation = Owner().Rotation();
    data.SetActiveNode(isOpenNode);
    isOpen = isOpenNode;
    // Turns the look so that its right side faces the node, level with the ground. A wedding keeps
    // the node's own rotation.
    if (mode != LevelMode::Wedding) data.activeNode->SetRight(engine::Flat(Owner().Position() - meshPosition));
    // Stored after the turn, or the look made by OpenNode would lose it.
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
    // Swells to 1.2 times its size and back, 0.35 seconds each way.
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

void SinksBelowView::Describe(engine::Fields<SinksBelowView>& fields) {
    ENGINE_FIELDS(fields, reach, seconds);
}

void SinksBelowView::OnCreate() {
    homeScale = Owner().LocalScale();
}

bool SinksBelowView::WouldBeCut() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vec3 middle = Owner().Position();
    engine::Vec3 toCamera = camera->Owner().Position() - middle;
    toCamera.y = 0;
    // Straight above or below there is no direction to normalise, so it counts as cut.
    if (glm::length(toCamera) < 1e-4f) return true;
    const engine::Object* parent = Owner().Parent();
    // Measured at full size, not at the present scale: a sunk diorama would otherwise seem to fit,
    // rise, and be cut again.
    const float across = reach * homeScale.x * (parent ? parent->WorldScale().x : 1.0f);
    const engine::Vec3 foot = camera->WorldToScreen(middle + glm::normalize(toCamera) * across);
    return foot.z <= camera->nearPlane || foot.y < 0;
}

void SinksBelowView::OnAfterFrame() {
    const float goal = WouldBeCut() ? 0.0f : 1.0f;
    if (shown == goal) return;
    const float step = seconds > 0 ? engine::Time::UnscaledDelta() / seconds : 1.0f;
    // Clamping lands exactly on the goal, which the equality test above needs in order to stop. A
    // change of goal halfway turns back from the present size.
    shown = goal > shown ? std::min(goal, shown + step) : std::max(goal, shown - step);
    // Eases both ends: a quarter of the way gives 0.0625 * 2.5, about 0.16 of full size.
    const float eased = shown * shown * (3 - 2 * shown);
    Owner().SetLocalScale(homeScale * eased);
}
