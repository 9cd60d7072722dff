#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

class IdleUpgradeItem;

/// A house of rooms to buy. Its object's name is part of its rooms' storage ids.
class IdleHouse : public engine::Component {
public:
    static void Describe(engine::Fields<IdleHouse>& fields);

    engine::Event<IdleHouse&> HouseUpgradeCompleted;

    void InitHouse();
    /// Lets the walker into the rooms that are not open yet.
    void OpenHouse();
    /// Makes an advertisement item of the room stood in last, or else of the cheapest.
    void SetRewarded();
    void SetCheapestRewarded();
    void DisableRewardedItem();

    const std::vector<engine::Ref<IdleUpgradeItem>>& Upgrades() const { return upgrades; }

private:
    void OnItemOpen(IdleUpgradeItem& item);

    std::vector<engine::Ref<engine::Object>> enableObjects;
    engine::Ref<engine::ParticleSystem> exitParticle;  ///< Optional.

    std::vector<engine::Ref<IdleUpgradeItem>> upgrades;
    engine::Ref<IdleUpgradeItem> lastUpgradedItem;
};

/// Turns an exit's flat particles, if there are any, to the local heading of what holds them.
void AlignExitParticle(engine::ParticleSystem* particle, const engine::Transform& holder);
