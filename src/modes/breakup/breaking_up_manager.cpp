#include "modes/breakup/breaking_up_manager.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/describe/fields.h"
#include "modes/breakup/red_woman_controller.h"

namespace MiniGames::BreakingUp {

namespace {

/// The active camera's: raised last, it is shown, and the next camera to be activated, the map's, takes over.
constexpr int kCatchPriority = 10;

}  // namespace

void BreakingUpManager::Describe(engine::Fields<BreakingUpManager>& fields) {
    ENGINE_FIELDS(fields, runnerFromWedding, redWomanController, catchCamera, escapeCamera);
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

void BreakingUpManager::Lose() {
    CutTo(escapeCamera);
    Lost.Raise();
}

void BreakingUpManager::ShowCatch() {
    CutTo(catchCamera);
}

void BreakingUpManager::CutTo(engine::Ref<engine::VirtualCamera>& camera) {
    if (!camera) return;
    engine::Transform& groom = runnerFromWedding->Character();
    // A cut: a blend would swing the picture across the sea on its way.
    if (const engine::Camera* main = engine::Camera::Main()) {
        if (auto* rig = main->Owner().Find<engine::CameraRig>()) rig->blendTime = 0;
    }
    // From the side of the road's middle, across the open road rather than over the railing.
    const float side = groom.Position().x > 0 ? -1.0f : 1.0f;
    camera->followOffset.x = side * std::abs(camera->followOffset.x);
    camera->lookOffset.x = side * std::abs(camera->lookOffset.x);
    camera->SetFollow(&groom);
    camera->SetLookAt(&groom);
    camera->SetPriority(kCatchPriority);
}

}  // namespace MiniGames::BreakingUp
