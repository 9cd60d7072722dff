#pragma once

#include "engine/camera/camera_rig.h"
#include "engine/scene/component.h"
#include "game/forward.h"

ENGINE_ENUM(CameraType, DressCamera, CakeCamera, CarCamera, WeddingCamera, Breakup, BreakupGameplay, Saga, WeddingFinal,
            Idle, ManDressCamera, RingCamera, PoolCamera);

/// Holds a virtual camera of each type and switches between them by priority. The wind effect goes with the active one.
class CameraController : public engine::Component {
public:
    using Target = engine::Ref<engine::Transform>;

    /// As a blend time, stands for `defaultBlendTime`.
    static constexpr float kDefaultBlend = -1;

    static void Describe(engine::Fields<CameraController>& fields);

    void ActivateCamera(CameraType cameraType, float blendTime = kDefaultBlend);
    static void DeActivateCamera(engine::VirtualCamera& camera);
    /// Cuts to the camera of the level's mode.
    void ActivateStartCamera();
    void StartSagaCamera();
    void StartWeddinFinalCamera();

    /// Has a camera follow and look at the target, without switching to it.
    void SetTargets(CameraType cameraType, Target target);
    void SetGirlDressCameraTargets(Target target) { SetTargets(CameraType::DressCamera, target); }
    void SetManDressCameraTargets(Target target) { SetTargets(CameraType::ManDressCamera, target); }
    void SetWeddingCameraTargets(Target target) { SetTargets(CameraType::WeddingCamera, target); }
    void SetWeddingFinalCameraTargets(Target target) { SetTargets(CameraType::WeddingFinal, target); }
    void SetCakeCameraTargets(Target target) { SetTargets(CameraType::CakeCamera, target); }
    void SetRingCameraTargets(Target target) { SetTargets(CameraType::RingCamera, target); }
    void SetCarCameraTargets(Target target) { SetTargets(CameraType::CarCamera, target); }
    void SetPoolCameraTargets(Target target) { SetTargets(CameraType::PoolCamera, target); }
    void SetBrakingUpCamera(Target target) { SetTargets(CameraType::Breakup, target); }
    /// These two also switch.
    void SetIdleCameraTargets(Target target);
    /// The garden the idle camera keeps to, however far its walker goes.
    void SetIdleCameraArea(Target area);
    void SetBrakingUpGameplayCamera(Target target);

    /// These two move the active camera from where it stood when it was activated.
    void SetJumpCameraHeight(float height);
    void SetCameraDistance(float distance);
    void SetWindFXState(bool on);

    void ChangeCameraUpdateMode(engine::CameraRig::UpdateMethod method) { brain->updateMethod = method; }
    void UpdateManuelCam() { brain->ManualUpdate(); }

    CameraType ActiveCameraType() const { return activeCameraType; }
    engine::VirtualCamera& GetCamera(CameraType cameraType) const;

private:
    using CameraRef = engine::Ref<engine::VirtualCamera>;

    void OnCreate() override;
    void OnFirstFrame() override;

    CameraRef dressCamera, manDressCamera, weddingCamera, weddingFinalCamera, cakeCamera, carCamera, sagaCamera,
        breakingUpCamera, breakingUpGameplayCamera, idleCamera, ringCamera, poolCamera;
    engine::Ref<engine::CameraRig> brain;
    float defaultBlendTime = 1;
    engine::Ref<engine::ParticleSystem> windParticle;
    float ratioY = 0;  ///< How far the camera rises for each unit of jump height.
    float ratioZ = 0;  ///< How far it draws back.

    CameraType activeCameraType = CameraType::DressCamera;
    CameraRef activePoser;
    float defaultPoserY = 0;
    float defaultPoserZ = 0;
    engine::Vec3 windDefaultPos;
    engine::Quat windDefaultRotation;
};
