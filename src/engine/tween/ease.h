#pragma once

#include "engine/describe/enum.h"

namespace engine {

// After Linear come families of three, always in the order In, Out, InOut.
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InCirc,
            OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
            InOutBounce);

/// How far a movement has come after a share of its time: exactly 0 at 0, and exactly 1 at 1.
float Eased(Ease ease, float share);

}  // namespace engine
