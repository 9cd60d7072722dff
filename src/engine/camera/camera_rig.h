#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/running_set.h"

namespace engine {

class Camera;
class VirtualCamera;

/// Moves the Camera on its object to the virtual camera of highest priority, blending when that changes.
class CameraRig : public Component {
public:
    ENGINE_MEMBER_ENUM(UpdateMethod, Automatic, Manual);

    static void Describe(Fields<CameraRig>& fields);
    /// The engine's step: advances the rigs that update automatically.
    static void UpdateAll();

    /// Advances by this frame's time.
    void ManualUpdate();
    /// The camera shown or being blended to, as of the last update; null when there is none.
    VirtualCamera* LiveCamera() const;
    bool IsBlending() const { return shots.size() > 1; }

    float blendTime = 1;  ///< Of the next change of camera; 0 is a cut.
    UpdateMethod updateMethod = UpdateMethod::Automatic;

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };
    /// A virtual camera fading in over the shots before it. Its last view outlives it.
    struct Shot {
        Ref<VirtualCamera> source;
        float duration = 0;
        float elapsed = 0;
        View view;
    };

    void OnCreate() override;
    void OnEnable() override;

    void BeginShot(VirtualCamera& source);
    void AdvanceShots(float seconds);
    View BlendedView() const;

    Ref<Camera> camera;
    std::vector<Shot> shots;
    RunningSet<CameraRig>::Membership membership;
};

/// Where the main camera's live view clears what lies before it: things nearer to the camera than this z are cleared.
/// None when there is no main camera, no live view, or a live view that clears nothing.
std::optional<float> ClearingReach();

}  // namespace engine
