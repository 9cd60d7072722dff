#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "game/runner/player/spline_controller_base.h"

namespace RazivaRevorevu::Scripts::Player {

/// Walks the bride through a dress-up level. The groom's only carries him along ahead of her.
class DressController : public SplineControllerBase {
public:
    ENGINE_MEMBER_ENUM(DressControllerType, girlDress, menDress);

    static void Describe(engine::Fields<DressController>& fields);

    void SetDressControllerType(DressControllerType type) { dressControllerType = type; }
    void SetCamera() override;
    void Slide() override;
    void DontSlide() override;

    /// A moment's stumble, without steering.
    void OnPlayerHitObstacle();
    void StartSwing(WeddingSwing& swing);
    void StopSwing();

private:
    void OnInit() override;
    void OnFrame() override;

    void CheckManFinalPosition();
    void SitDown();
    void SteerSwing();

    DressControllerType dressControllerType = DressControllerType::girlDress;
    engine::Ref<engine::Transform> manDressTransform;  ///< Where the groom stands; its local z is his lead.
    engine::Ref<engine::Object> manRide;               ///< What he rides on, shown only while he is carried.
    engine::Ref<engine::Object> steerMark;             ///< Under the bride on her road while the groom rides ahead.
    float maxSwingAngle = 0;                           ///< Degrees of roll for a unit of offset.
    float swingLerp = 0;
    float dressSpeedMultiplier = 1.2f;

    std::optional<engine::Vec3> manTargetPosition;  ///< Where the groom waits, once he is at the road's end.
    bool isOnObstacleTween = false;
    engine::Ref<WeddingSwing> currentSwing;
    engine::Tween seating;
    bool isOnSwingControl = false;
    float swingStartHeight = 0;
};

}  // namespace RazivaRevorevu::Scripts::Player
