#pragma once

#include "game/game_enums.h"
#include "game/runner/stage/stage_base.h"

class PlatformGroupType;

namespace RazivaRevorevu::Scripts {

/// The platform after the road of a wedding or pool level, with roads of its own and decorations that gates open.
class FinishController : public StageBase {
public:
    static void Describe(engine::Fields<FinishController>& fields);

    /// Shows a group with just those of its decorations that go with the gate.
    void OpenPlatformAccessories(GroupType groupType, GameTheme doorType, bool isGood);

    engine::Ref<engine::Spline> girlRoad;
    engine::Ref<engine::Spline> manRoad;
    engine::Ref<engine::Spline> idleRoad;

private:
    void OnCreate() override;

    engine::Ref<engine::Transform> camTarget;  ///< Of the wedding's final shot.

    std::vector<engine::Ref<PlatformGroupType>> groups;
};

}  // namespace RazivaRevorevu::Scripts
