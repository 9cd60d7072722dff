/*
 * Gathers the platform's decoration groups at creation, hands the wedding camera its targets, and
 * later opens one group on request. Until creation has run the list is empty, so opening does
 * nothing.
 */
#include "game/runner/stage/finish_controller.h"

#include "engine/describe/fields.h"
#include "engine/spline/spline.h"
#include "game/flow/game_manager.h"
#include "game/runner/camera/camera_controller.h"
#include "modes/dress/platform_markers.h"

namespace RazivaRevorevu::Scripts {

void FinishController::Describe(engine::Fields<FinishController>& fields) {
    fields.Base<StageBase>();
    ENGINE_FIELDS(fields, camTarget, girlRoad, manRoad, idleRoad);
}

void FinishController::OnCreate() {
    groups = Owner().AllBelow<PlatformGroupType>(engine::Hidden::Include);
    if (GameManager::Exists()) GameManager::Instance().Cameras().SetWeddingFinalCameraTargets(camTarget);
}

void FinishController::OpenPlatformAccessories(GroupType groupType, GameTheme doorType, bool isGood) {
    for (const auto& group : groups) {
        if (group->groupType != groupType) continue;
        // The choice comes before Show, so the group appears with it already made.
        PlatformAccessoriesType::OpenMatching(group->Owner(), doorType, isGood);
        group->Show();
        // Only the first group of the type opens.
        return;
    }
}

}  // namespace RazivaRevorevu::Scripts
