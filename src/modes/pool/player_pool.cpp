/*
 * Seats and removes a pool's guests and shows its water, cheering and sway. `currentStackCount` is
 * both the number of guests seated and the index of the next free slot, so the last to come is the
 * first to go. A full or an emptied pool only raises an event; it does not replace itself.
 */
#include "modes/pool/player_pool.h"

#include "engine/animation/animator.h"
#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "game/runner/collectible/pool_guest.h"
#include "game/runner/feedback/player_animation_controller.h"

void PlayerPool::Describe(engine::Fields<PlayerPool>& fields) {
    ENGINE_FIELDS(fields, stacks, waterParticle, water, maxAngle, turnLerp);
}

void PlayerPool::OpenPool(int openStackCount) {
    Show();
    managers.clear();
    // Gathered after `Show`, since hidden objects are skipped here.
    Owner().ForEachBelow<PlayerAnimationController>(
        engine::Hidden::Skip, [this](PlayerAnimationController& manager) { managers.emplace_back(&manager); });
    for (const auto& manager : managers) manager->StartPoolAnim();

    // Empties the slots, whatever they held before. Seating here bypasses `AddStack`, so even a
    // pool opened full raises no event; 5 guests for 3 slots seat 3.
    for (const auto& slot : stacks) slot->Hide();
    currentStackCount = 0;
    while (currentStackCount < std::min(openStackCount, SlotCount())) SeatNextGuest();
}

void PlayerPool::PrepareGuests() {
    for (const auto& slot : stacks) {
        slot->Owner().ForEachBelow<engine::Animator>(engine::Hidden::Include,
                                                     [](engine::Animator& animator) { animator.Prepare(); });
    }
    Owner().ForEachBelow<engine::Animator>(engine::Hidden::Include,
                                           [](engine::Animator& animator) { animator.Prepare(); });
    // The list of the pool's shown guests is gathered as it opens, mid-run, into room for all of them.
    std::size_t guests = 0;
    Owner().ForEachBelow<PlayerAnimationController>(engine::Hidden::Include,
                                                    [&guests](PlayerAnimationController&) { ++guests; });
    managers.reserve(guests);
}

int PlayerPool::DisablePool() {
    Hide();
    return SlotCount();
}

void PlayerPool::AddStack() {
    // The guest for the last slot is not seated: with 4 slots and 3 guests, 3 + 1 >= 4 raises the
    // event and leaves the count at 3.
    if (currentStackCount + 1 >= SlotCount()) return PoolCompleted.Raise(*this);
    SeatNextGuest();
}

void PlayerPool::SeatNextGuest() {
    // Needs a free slot, which both callers check for.
    PoolCharacterManager& guest = *stacks[static_cast<std::size_t>(currentStackCount++)];
    guest.Show();
    guest.StartPoolAnim();
}

void PlayerPool::LoseStack() {
    if (currentStackCount == 0) return;
    stacks[static_cast<std::size_t>(--currentStackCount)]->Hide();
    if (currentStackCount == 0) PoolFail.Raise(*this);
}

void PlayerPool::UpdateIsCheer(bool isCheer) {
    for (const auto& slot : stacks) {
        if (slot->Owner().IsActive()) slot->SetIsCheer(isCheer);
    }
    for (const auto& manager : managers) manager->SetPoolIsCheer(isCheer);
}

void PlayerPool::SetWaterParticleState(bool shown) {
    waterParticle->SetActive(shown);
}

void PlayerPool::UpdateWaterColor(const engine::Asset<engine::Material>& material) {
    water->SetMaterial(material);
}

const engine::Asset<engine::Material>& PlayerPool::GetWaterMaterial() const {
    return water->SharedMaterial();
}

void PlayerPool::OnFrame() {
    // An offset of 0.5 with a `maxAngle` of 20 aims at 10. At a `turnLerp` of 5, a frame of 0.02 s
    // closes a tenth of the remaining turn.
    const engine::Quat turn = engine::AngleAxis(currentOffset * maxAngle, engine::kUp);
    Owner().SetLocalRotation(engine::Slerp(Owner().LocalRotation(), turn, engine::Time::Delta() * turnLerp));
}
