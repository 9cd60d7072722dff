#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

/// One of the pools that the bride rides in, with a slot for each guest.
class PlayerPool : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerPool>& fields);

    engine::Event<PlayerPool&> PoolCompleted;  ///< A guest has come for the last slot.
    engine::Event<PlayerPool&> PoolFail;       ///< The last guest has been lost.

    /// Shows the pool with that many guests, or as many as fit.
    void OpenPool(int openStackCount);
    /// Readies the hidden guests' animators while the level is built, so that seating one mid-run makes nothing.
    void PrepareGuests();
    /// Hides the pool, and gives its number of slots.
    int DisablePool();
    void AddStack();
    void LoseStack();

    int SlotCount() const { return static_cast<int>(stacks.size()); }
    int GuestCount() const { return currentStackCount; }

    void UpdateIsCheer(bool isCheer);
    void SetWaterParticleState(bool shown);
    void UpdateWaterColor(const engine::Asset<engine::Material>& material);
    const engine::Asset<engine::Material>& GetWaterMaterial() const;
    void UpdatePlayerOffset(float offset) { currentOffset = offset; }

private:
    void OnFrame() override;

    void SeatNextGuest();

    std::vector<engine::Ref<PoolCharacterManager>> stacks;  ///< In the order they are filled.
    engine::Ref<engine::ParticleSystem> waterParticle;
    engine::Ref<engine::MeshRenderer> water;
    float maxAngle = 0;  ///< The pool's turn for a unit of sideways offset.
    float turnLerp = 1;

    int currentStackCount = 0;
    float currentOffset = 0;
    std::vector<engine::Ref<PlayerAnimationController>> managers;
};
