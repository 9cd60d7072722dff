#include "modes/breakup/breaking_up_manager.h"

#include "engine/describe/fields.h"
#include "modes/breakup/red_woman_controller.h"

namespace MiniGames::BreakingUp {

void BreakingUpManager::Describe(engine::Fields<BreakingUpManager>& fields) {
    ENGINE_FIELDS(fields, runnerFromWedding, redWomanController);
}

void BreakingUpManager::Initialize(SplineControllerBase::Stages& stages) {
    stages.pop_back();
    runnerFromWedding->SetStages(stages);
    runnerFromWedding->ReachedFinish.Subscribe(this, &BreakingUpManager::Lose);
}

void BreakingUpManager::StartMiniGame() {
    runnerFromWedding->StartRun();
    redWomanController->Disable();
}

}  // namespace MiniGames::BreakingUp
