#pragma once

#include <vector>

#include "game/runner/collectible/road_items.h"

namespace RazivaRevorevu::Scripts::Collectible {

/// The looks and the animations of a pool guest, on the road and in the pool.
class PoolCharacterManager : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(SitType, corner, mid);

    static void Describe(engine::Fields<PoolCharacterManager>& fields);

    void StartCollectibleWaitAnim();
    void StartPoolAnim();
    void SetIsCheer(bool isCheer);
    void SetIsMoving(bool isMoving);

    /// Gives the index of the look it shows.
    int OpenRandomCharacter();
    void CloseAllCharacters();

private:
    engine::Animator& Anim() const;
    void SetSitType();

    SitType sitType = SitType::corner;
    std::vector<engine::Ref<engine::Object>> characters;
};

/// A guest on the road, who waits for the pool or paces to and fro.
class PoolCollectibleItem : public StackItemBase {
public:
    ENGINE_MEMBER_ENUM(MoveType, wait, move);

    static void Describe(engine::Fields<PoolCollectibleItem>& fields);

    void Create(engine::Vec3 forwardOfStage) override;

private:
    void StarMove();
    void TurnAround();

    MoveType collectibleMoveType = MoveType::wait;
    float moveDistance = 0;
    float moveSpeed = 1;
    float waitTime = 0;  ///< That a turn takes.

    engine::Ref<PoolCharacterManager> characterManager;
};

}  // namespace RazivaRevorevu::Scripts::Collectible

using RazivaRevorevu::Scripts::Collectible::PoolCollectibleItem;
