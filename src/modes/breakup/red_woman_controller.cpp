/*
 * Gives her animation controller its activeType on the first frame, then starts the kiss that the
 * groom's controller starts on its own side.
 */
#include "modes/breakup/red_woman_controller.h"

#include "engine/describe/fields.h"
#include "game/runner/feedback/player_animation_controller.h"

void RedWomanController::Describe(engine::Fields<RedWomanController>& fields) {
    ENGINE_FIELDS(fields, activeType, animationController);
}

void RedWomanController::OnFirstFrame() {
    animationController->SetIsMan(activeType);
    animationController->KissHot();
}
