#pragma once

#include <vector>

#include "game/runner/player/spline_controller_base.h"
#include "modes/pool/player_pool.h"
#include "modes/pool/pool_upgraders.h"

namespace RazivaRevorevu::Scripts::Player {

/// The water that goes with an upgrader's colour.
struct ColorType {
    static void Describe(engine::Fields<ColorType>& fields);

    PoolColorUpgrader::ColorType colorType = PoolColorUpgrader::ColorType::green;
    engine::Asset<engine::Material> colorMaterial;
};

/// Carries the bride in a pool that is swapped for a larger one as guests fill it, and for a smaller one when it
/// empties. After the level's road she rides on along the finish platform's.
class PoolController : public SplineControllerBase {
public:
    static void Describe(engine::Fields<PoolController>& fields);

    void SetCamera() override;

    void OnCharacterStack();
    void OnPlayerHitObstacle();
    void UpgradePool(PoolUpgraderBase& upgrader);
    void SpeedUpdate(float multiplier) { _speedMultiplier = multiplier; }

    PlayerPool& ActivePool() const { return *activePool; }
    bool IsOnWaterRoad() const { return isOnWaterRoad; }

private:
    void OnFrame() override;
    void OnInit() override;
    void OnReachFinal() override;
    void SetLookDirection() override {}

    void CheckWaterGround();
    void UpdateHorizontalPosition();
    void UpdateCamera();

    void OnPoolCompleted(PlayerPool& pool);
    void OnPoolFail(PlayerPool& pool);
    void SwitchPool(PlayerPool& pool, int guests);
    void ShowRide();
    engine::Routine WaitForFinish();

    float roadMinOffset = 0;
    float roadMaxOffet = 0;
    float waterRoadMinOffset = 0;
    float waterRoadMaxOffet = 0;
    float rotateLerp = 1;                        ///< The rate at which the pool tips with the ground.
    std::vector<engine::Ref<PlayerPool>> pools;  ///< From the smallest.
    engine::Ref<engine::ParticleSystem> changeParticle;
    std::vector<ColorType> colorUpgrades;
    float poolSpeedMultiplier = 1.8f;
    float waterRoadSpeedMultiplier = 2.8f;

    engine::Ref<PlayerPool> activePool;
    bool isOnWaterRoad = false;
    bool isOnObstacleTween = false;
    bool isLevelRoadCompleted = false;
    bool isCheering = false;  ///< Set on a water road and at the finish, cleared on leaving a water road.
    float currentExtraCameraDistance = 0;
};

}  // namespace RazivaRevorevu::Scripts::Player
