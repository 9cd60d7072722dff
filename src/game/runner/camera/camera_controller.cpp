/*
 * Switches between virtual cameras by giving the one in use a higher priority than the others.
 * ActivateCamera does the switching for the other methods: it puts the old camera's offset back,
 * lowers its priority, sets the blend time, then raises the new camera and records its resting
 * offset. The jump and distance calls work from that recorded offset, so they affect just the
 * active camera. The ready event of each prepared level leads to ActivateStartCamera, which cuts
 * to the camera of the level's mode.
 */
#include "game/runner/camera/camera_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "game/flow/game_manager.h"
#include "game/flow/gameplay_controller.h"

namespace {

constexpr int kActiveCameraPriority = 10;
constexpr int kDeActiveCameraPriority = 9;

constexpr float kCut = 0;
constexpr float kFollowBlend = 1;
constexpr float kWeddingFinalBlend = 1.5f;

CameraType StartCameraOf(LevelMode mode) {
    switch (mode) {
        case LevelMode::Wedding: return CameraType::WeddingCamera;
        case LevelMode::WeddingCar: return CameraType::CarCamera;
        case LevelMode::CakeStack: return CameraType::CakeCamera;
        case LevelMode::BreakingUp: return CameraType::Breakup;
        case LevelMode::ManDress: return CameraType::ManDressCamera;
        case LevelMode::RingStack: return CameraType::RingCamera;
        case LevelMode::Pool: return CameraType::PoolCamera;
        // GirlDress and BonusLevel have no case of their own and end up here, as would a mode
        // added later.
        default: return CameraType::DressCamera;
    }
}

}  // namespace

void CameraController::Describe(engine::Fields<CameraController>& fields) {
    ENGINE_FIELDS(fields, dressCamera, manDressCamera, weddingCamera, weddingFinalCamera, cakeCamera, carCamera,
                  sagaCamera, breakingUpCamera, breakingUpGameplayCamera, idleCamera, ringCamera, poolCamera, brain,
                  defaultBlendTime, windParticle, ratioY, ratioZ);
}

void CameraController::OnCreate() {
    // Read before the first switch moves the wind under another parent. This local pose is given
    // back to it under each new camera, so the wind keeps the same place in every view.
    windDefaultPos = windParticle->Owner().LocalPosition();
    windDefaultRotation = windParticle->Owner().LocalRotation();
    // The wind moves under each camera as it takes over, mid-run: each has room for it now.
    for (const auto* camera :
         {&cakeCamera, &carCamera, &weddingCamera, &breakingUpCamera, &breakingUpGameplayCamera, &sagaCamera,
          &weddingFinalCamera, &idleCamera, &manDressCamera, &ringCamera, &poolCamera, &dressCamera}) {
        if (*camera) (*camera)->Owner().ReserveChildren(1);
    }
}

void CameraController::OnFirstFrame() {
    GameManager::Instance().Gameplay().OnGameplayReady.Subscribe(this, &CameraController::ActivateStartCamera);
}

// The ref is dereferenced without a test, so the camera of a type must be set in content before
// that type is asked for. DressCamera also serves types without a case.
engine::VirtualCamera& CameraController::GetCamera(CameraType cameraType) const {
    switch (cameraType) {
        case CameraType::CakeCamera: return *cakeCamera;
        case CameraType::CarCamera: return *carCamera;
        case CameraType::WeddingCamera: return *weddingCamera;
        case CameraType::Breakup: return *breakingUpCamera;
        case CameraType::BreakupGameplay: return *breakingUpGameplayCamera;
        case CameraType::Saga: return *sagaCamera;
        case CameraType::WeddingFinal: return *weddingFinalCamera;
        case CameraType::Idle: return *idleCamera;
        case CameraType::ManDressCamera: return *manDressCamera;
        case CameraType::RingCamera: return *ringCamera;
        case CameraType::PoolCamera: return *poolCamera;
        default: return *dressCamera;
    }
}

void CameraController::ActivateCamera(CameraType cameraType, float blendTime) {
    SetJumpCameraHeight(0);  // A camera left raised or drawn back would take that for its default the next time.
    // Lowering comes before raising, so activating the camera already in use still leaves it with
    // the active priority. At the first switch activeCameraType is still DressCamera, so that
    // camera is needed whatever the level's mode.
    DeActivateCamera(GetCamera(activeCameraType));
    activeCameraType = cameraType;
    // The exact comparison works because -1 is held exactly by a float and arrives unchanged. A
    // blend time of 0 is not the default but a cut.
    brain->blendTime = blendTime == kDefaultBlend ? defaultBlendTime : blendTime;

    activePoser = GetCamera(cameraType);
    activePoser->SetPriority(kActiveCameraPriority);
    defaultPoserY = activePoser->followOffset.y;
    defaultPoserZ = activePoser->followOffset.z;

    engine::Object& wind = windParticle->Owner();
    // The parent changes first, since the local pose that follows is relative to the new parent.
    wind.SetParent(&activePoser->Owner());
    wind.SetLocalPosition(windDefaultPos);
    wind.SetLocalRotation(windDefaultRotation);
}

void CameraController::DeActivateCamera(engine::VirtualCamera& camera) {
    camera.SetPriority(kDeActiveCameraPriority);
}

void CameraController::ActivateStartCamera() {
    SetWindFXState(false);  // The last level may have ended in mid-air.
    ActivateCamera(StartCameraOf(GameManager::Instance().GetLevelMode()), kCut);
}

void CameraController::StartSagaCamera() {
    ActivateCamera(CameraType::Saga, kCut);
}

void CameraController::StartWeddinFinalCamera() {
    ActivateCamera(CameraType::WeddingFinal, kWeddingFinalBlend);
}

void CameraController::SetTargets(CameraType cameraType, Target target) {
    engine::VirtualCamera& camera = GetCamera(cameraType);
    camera.SetFollow(target);
    camera.SetLookAt(target);
}

void CameraController::SetIdleCameraTargets(Target target) {
    // The targets are set before the switch, so the blend heads for the new target from its start.
    SetTargets(CameraType::Idle, target);
    ActivateCamera(CameraType::Idle, kFollowBlend);
}

void CameraController::SetIdleCameraArea(Target area) {
    GetCamera(CameraType::Idle).SetArea(area);
}

void CameraController::SetBrakingUpGameplayCamera(Target target) {
    SetTargets(CameraType::BreakupGameplay, target);
    ActivateCamera(CameraType::BreakupGameplay, kFollowBlend);
}

void CameraController::SetJumpCameraHeight(float height) {
    // There is no active camera before the first ActivateCamera, which itself calls this method
    // before it has chosen one.
    if (!activePoser) return;
    // Computed from the resting offset and not from the current one, so repeated calls don't add
    // up. With a resting y of 5 and z of -10, ratios of 0.5 and 1 and a height of 4, the offset
    // becomes y 7 and z -14; a height of 0 brings back 5 and -10.
    activePoser->followOffset.y = defaultPoserY + ratioY * height;
    activePoser->followOffset.z = defaultPoserZ - ratioZ * height;
}

void CameraController::SetCameraDistance(float distance) {
    // Starts from the same resting z as SetJumpCameraHeight, so the later of the two calls decides
    // z and their effects don't add up. The height is left as it is.
    if (activePoser) activePoser->followOffset.z = defaultPoserZ - distance;
}

void CameraController::SetWindFXState(bool on) {
    on ? windParticle->Play() : windParticle->Stop();
}
