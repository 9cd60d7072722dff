#pragma once

#include "engine/core/run_static.h"
#include "engine/describe/forward.h"
#include "game/config/ab_controller.h"

/// The values that the remote configuration may change until loading ends. Each is named like its remote key.
struct RemoteConfigs {
    static void Describe(engine::Fields<RemoteConfigs>& fields);

    static inline engine::RunStatic<int> TargetFrameRate{60};
    static inline engine::RunStatic<int> PerformanceMinFPS{40};
    static inline engine::RunStatic<int> RateUsAfterLevel{2};
    static inline engine::RunStatic<ABController::ABState> CurrentABID{ABController::ABState::Control};
    static inline engine::RunStatic<float> ControlSensivity{1};
    static inline engine::RunStatic<int> KeyPercent{100};
    /// The interstitial at the road's end.
    static inline engine::RunStatic<bool> isAndroidExtraAdOn{true};
    static inline engine::RunStatic<bool> isIosExtraAdOn{true};
};
