#pragma once

#include "game/runner/player/spline_controller_base.h"
#include "modes/car_minigame/car_types.h"

namespace MiniGames::CarMiniGame {
class CarManager;
}

namespace RazivaRevorevu::Scripts::Player {

/// Marks a front wheel of a car's body.
class Wheel : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(WheelSide, Right, Left);

    static void Describe(engine::Fields<Wheel>& fields);

    WheelSide side = WheelSide::Right;
};

/// Drives the wedding car: it steers and rolls, wades through pits, slows for a wash and drifts on ice.
class CarController : public SplineControllerBase {
public:
    static void Describe(engine::Fields<CarController>& fields);

    void SetCamera() override;
    void Slide() override;
    void DontSlide() override;

    /// Finds the moving parts of a newly built body.
    void InitializeCarRefs();
    /// A pit is two triggers: the first call enters it and the second leaves it.
    void PitIn(bool isDirtPit);

private:
    using CarModifyType = MiniGames::CarMiniGame::CarModifyType;

    void OnFirstFrame() override;
    void OnFrame() override;
    void SlideUpdate() override;
    void Fire_OnReachedSplineEnd() override;

    void MoveBodyParts();
    engine::Routine Soak(bool isDirtPit);
    void OnExtensionEnter(float time, CarModifyType type);
    engine::Routine SlowForWash(float time);

    engine::Ref<MiniGames::CarMiniGame::CarManager> carManager;
    engine::Ref<engine::Object> driver;  ///< Gets out at the end of the road, where the idle walker takes over.
    float mudSpeedMultiplier = 0.5f;
    float washSpeedMultiplier = 0.7f;
    float wheelMaxRotate = 0;
    float mainBodyMaxRot = 0;
    float mudEnterAnimTime = 1;

    engine::Ref<engine::Transform> leftWheel;
    engine::Ref<engine::Transform> rightWheel;
    engine::Ref<engine::Transform> bodyPart;
    bool isInMud = false;
    float initialSpeedMultiplier = 1;
};

}  // namespace RazivaRevorevu::Scripts::Player
