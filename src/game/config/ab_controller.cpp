/*
 * Registers the controller's list of loops, rejects an empty one on load, and puts it to use once
 * the remote group is known.
 */
#include "game/config/ab_controller.h"

#include "engine/content/content_value.h"
#include "engine/core/log.h"
#include "game/runner/level/loop_data.h"
#include "marketing/core/utilities/ab_test_controller.h"

void ABController::Describe(engine::Fields<ABController>& fields) {
    fields.Mark(Vornic::MarketingSDK::Core::Utilities::ABTestEnumAttribute(ABState::Control));
    ENGINE_FIELDS(fields, eightTurnLoopData);
    fields.AfterLoad([](const ABController& controller) {
        if (controller.eightTurnLoopData.empty()) throw engine::ContentFault("the list of loops is empty");
    });
}

void ABController::UpdateABData(ABState remoteAB) {
    engine::Log::Info("Remote AB {}", engine::NameOf(remoteAB));
    currentABState = remoteAB;
    // Every group gets the same loops. Until this copy is made, GetLevelLoopData returns an empty
    // list.
    abLevelData = eightTurnLoopData;
}
