#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Idle {
class IdleCarArea;
class IdleUpgradeWithAd;
}  // namespace Game::Idle
class IdleCakeArea;
class IdleHouse;

/// The root of the idle platform that follows a level's road. Of its houses one is shown and can be worked on.
class IdleManager : public engine::Component {
public:
    static void Describe(engine::Fields<IdleManager>& fields);

    void InitIdleManager();

    // A visit, in order.

    /// Brings out the area's own walker, for the modes whose runner cannot walk here.
    void StartIdlePlayer(engine::Vec3 idleForward);
    void StartIdleUpgrade();
    void UpdateCakeArea();
    void UpdateCarArea();
    /// Once a visit, a room becomes an advertisement item.
    void OnUserMoneyFinished();
    void DisableRewardedItems();

    PlayerManager& IdlePlayer() const { return *idlePlayer; }
    IdleHouse& ActiveHouse() const { return *activeHouse; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateCakeArea(); }

    void ShowChestRewards();
    void OnHouseUpgradeCompleted(IdleHouse& house);

    std::vector<engine::Ref<IdleHouse>> Houses;  ///< A house's index is its id.
    engine::Ref<PlayerManager> idlePlayer;
    engine::Ref<IdleCakeArea> cakeArea;  ///< Optional.
    std::vector<engine::Ref<Game::Idle::IdleCarArea>> carArea;
    engine::Ref<engine::Object> exitDoor;              ///< Optional.
    engine::Ref<engine::ParticleSystem> exitParticle;  ///< Optional.
    engine::Ref<engine::Object> plantReward;
    engine::Ref<engine::Object> lightReward;

    engine::Ref<IdleHouse> activeHouse;
    std::vector<engine::Ref<Game::Idle::IdleUpgradeWithAd>> rewardedItems;
    bool isRewardedItemUpdated = false;
};
