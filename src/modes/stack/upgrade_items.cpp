/*
 * Shows and hides the visual parts of a piece. A part asked for a state looks it up in its own
 * actionTypes, hides the parts listed there and shows those of the current shape. This goes
 * through the virtual SetItemState, where subclasses add their effects; SetInLook switches a part
 * without them.
 */
#include "modes/stack/upgrade_items.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"

template <class Kind>
void ActionType<Kind>::Describe(engine::Fields<ActionType>& fields) {
    ENGINE_FIELDS(fields, actionType, disableList, enableList);
}

template <class Kind>
void UpgradeItem<Kind>::Describe(engine::Fields<UpgradeItem>& fields) {
    ENGINE_FIELDS(fields, upgradeType, shapeType, isActiveItem, actionTypes);
}

template <class Kind>
bool UpgradeItem<Kind>::UpdateStateLists(UpgradeType state, ShapeType currentShapeType) {
    const auto action = std::ranges::find(actionTypes, state, &ActionType<Kind>::actionType);
    if (action == actionTypes.end()) return false;

    // Hiding comes first, so a part of the current shape that is in both lists ends up shown.
    for (const auto& part : action->disableList) part->SetItemState(false, true);
    for (const auto& part : action->enableList) {
        if (part->shapeType == currentShapeType) part->SetItemState(true, true);
    }
    // True says that the state was found, even if no listed part had the current shape.
    return true;
}

template <class Kind>
void UpgradeItem<Kind>::SetInLook(bool shown) {
    isActiveItem = shown;
    SetActive(shown);
}

template struct ActionType<CakeKind>;
template struct ActionType<RingKind>;
template class UpgradeItem<CakeKind>;
template class UpgradeItem<RingKind>;

void BlendShapeUpgradeItem::Describe(engine::Fields<BlendShapeUpgradeItem>& fields) {
    fields.Base<CakeUpgradeItemBase>();
    ENGINE_FIELDS(fields, blendShape, openTime);
}

void BlendShapeUpgradeItem::SetItemState(bool state, bool useOpenEffect) {
    SetInLook(state);
    if (!state) return;

    // An earlier tween would go on writing the weight, so it ends before the weight is set.
    shapeTween.Kill();
    blendShape->blendWeight = useOpenEffect ? engine::kFullBlendWeight : 0;
    if (useOpenEffect) shapeTween = engine::Tweens::To(blendShape, blendShape->blendWeight, 0, openTime);
}

void DefaultRingUpgradeItem::Describe(engine::Fields<DefaultRingUpgradeItem>& fields) {
    fields.Base<RingUpgradeItemBase>();
    ENGINE_FIELDS(fields, rockPieces);
}

void DefaultRingUpgradeItem::SetItemState(bool state, bool /*useOpenEffect*/) {
    SetInLook(state);
    if (!state || !rockPieces) return;

    // Shown before the walk over the bodies, which skips hidden ones.
    rockPieces->Show();
    rockPieces->ForEachBelow<engine::Body>(engine::Hidden::Skip, [](engine::Body& chip) { chip.SetKinematic(false); });
}
