#pragma once

#include "game/runner/player/spline_controller_base.h"

namespace RazivaRevorevu::Scripts::Player {

/// Walks one of the couple down the aisle and onto the finish platform. After the kiss the bride walks on alone.
class WeddingController : public SplineControllerBase {
public:
    static void Describe(engine::Fields<WeddingController>& fields);

    void SetCamera() override;
    void StartPlaying() override;

private:
    void OnInit() override;
    void OnFrame() override;
    /// Comes at the end of the level's road, of the finish road, and of the idle road.
    void OnReachFinal() override;

    engine::Routine KissAndWalkOn();
    /// Moves the carrier to another road, and leaves the character where she is.
    void ContinueControl(engine::Ref<engine::Spline> road);
    void PlaceSideways(bool force);

    engine::Ref<engine::Object> weddingCollider;  ///< The bride's reach for both of them.
    float weddingTrackeOffset = 0;                ///< Shifts the camera's follow point to between the two.
    float startOffset = 0;
    float min = 0;
    float max = 0;

    bool roadCompleted = false;
    bool isKissCompleted = false;
};

}  // namespace RazivaRevorevu::Scripts::Player
