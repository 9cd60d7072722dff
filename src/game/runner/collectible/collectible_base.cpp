/*
 * Sets up how a collectible looks: one class picks its good or bad version, one bobs and spins it,
 * and one swaps the glow for the burst. They don't call each other. On a CollectibleBase,
 * Initialize has to run before GetMaxY and DeactiveItems, because it settles the item references
 * that those two dereference.
 */
#include "game/runner/collectible/collectible_base.h"

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace RazivaRevorevu::Scripts::Collectible {

void CollectibleBase::Describe(engine::Fields<CollectibleBase>& fields) {
    // Added by hand because the name in content differs from that of the member.
    fields.Add("id", &CollectibleBase::_id).Required();
    ENGINE_FIELDS(fields, goodItem, badItem, collectibleType, doorIcon);
}

void CollectibleBase::Initialize(bool useGoodVersion) {
    if (!goodItem) goodItem = Owner();
    activeItem = goodItem;
    // If both refs held the same object, the second SetActive would undo the first and hide the
    // good version. Without a bad item, the good one stays in use even when the bad version is
    // asked for.
    if (badItem && badItem != goodItem) {
        goodItem->SetActive(useGoodVersion);
        badItem->SetActive(!useGoodVersion);
        if (!useGoodVersion) activeItem = badItem;
    }
    if (auto* renderer = activeItem->Find<engine::MeshRenderer>()) {
        renderer->castShadows = false;
        renderer->receiveShadows = false;
    }
}

float CollectibleBase::GetMaxY() const {
    // The item's own height is the floor of the result and the answer when it has no meshes. At a
    // height of 1, with meshes reaching 0.8 and 2.5, the result is 2.5.
    float top = activeItem->Position().y;
    for (const auto& part : activeItem->AllBelow<engine::MeshRenderer>()) {
        top = std::max(top, part->WorldBounds().Max().y);
    }
    return top;
}

void CollectibleBase::DeactiveItems() {
    // Goes through the parent's children, so `goodItem` must have a parent. It also switches
    // `goodItem` itself on if it was off.
    for (engine::Object* item : goodItem->Parent()->Children()) item->SetActive(item == goodItem.Get());
}

void CollectibleAnim::Describe(engine::Fields<CollectibleAnim>& fields) {
    ENGINE_FIELDS(fields, y, yTime, turnSpeed, isForDress);
}

void CollectibleAnim::OnFirstFrame() {
    if (isForDress) return;
    // The start height is read on the first frame, so the object must be in place by then. It
    // moves between that height and `y` above it, taking `yTime` seconds each way.
    engine::Tweens::MoveY(Owner(), Owner().Position().y + y, yTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
}

void CollectibleAnim::OnFrame() {
    // Scaled by the frame time to keep the speed independent of the frame rate: 90 degrees a
    // second over a 0.02 s frame is 1.8 degrees.
    if (!isForDress) Owner().RotateInWorld(engine::kUp, turnSpeed * engine::Time::Delta());
}

void CollectibleEffectZone::Describe(engine::Fields<CollectibleEffectZone>& fields) {
    ENGINE_FIELDS(fields, idleContainer, bottomCircle, colorParticles, collectContainer, collectParticle);
}

void CollectibleEffectZone::SetEffectColor(engine::Color color) {
    constexpr float kBurstAlpha = 0.5f;
    _color = color;
    if (bottomCircle) bottomCircle->color = color;
    for (const auto& particle : colorParticles) particle->SetStartColor(color);
    // The burst gets half alpha whatever alpha was passed in, while EffectColor() still returns
    // the color as given.
    if (collectParticle) collectParticle->SetStartColor(color.WithAlpha(kBurstAlpha));
}

void CollectibleEffectZone::ShowCollected(bool collected) {
    if (idleContainer) idleContainer->SetActive(!collected);
    if (collectContainer) collectContainer->SetActive(collected);
}

}  // namespace RazivaRevorevu::Scripts::Collectible
