#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"
#include "game/game_enums.h"

/// The other woman, who kisses the groom until the chase starts.
class RedWomanController : public engine::Component {
public:
    static void Describe(engine::Fields<RedWomanController>& fields);

    void Disable() { Hide(); }

private:
    void OnFirstFrame() override;

    ControllerType activeType = ControllerType::girl;
    engine::Ref<PlayerAnimationController> animationController;
};
