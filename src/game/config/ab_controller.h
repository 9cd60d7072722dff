#pragma once

#include <vector>

#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "game/forward.h"

/// Holds the run's A/B group and its list of loops.
class ABController : public engine::Component {
public:
    /// BonusLevel ends each loop with a bonus level; Key lays the keys to the chest room on the road.
    ENGINE_MEMBER_ENUM(ABState, Control, BonusLevel, Key);
    using Loops = std::vector<engine::Asset<LoopData>>;

    static void Describe(engine::Fields<ABController>& fields);
    static ABController& instance() { return **current; }

    void UpdateABData(ABState remoteAB);
    bool CheckABState(ABState targetState) const { return currentABState == targetState; }
    const Loops& GetLevelLoopData() const { return abLevelData; }
    /// Nothing: the group and its loops come from UpdateABData alone.
    void SetData() {}

    bool nopop = false;  ///< Read by the idle area's rewarded offers.

private:
    void OnCreate() override { *current = this; }

    static inline engine::RunStatic<engine::Ref<ABController>> current;

    Loops eightTurnLoopData;

    ABState currentABState = ABState::Control;
    Loops abLevelData;
};
