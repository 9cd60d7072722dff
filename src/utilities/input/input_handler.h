#pragma once

#include <variant>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Vornic::Utility::GenericUtilities {

ENGINE_ENUM(SwipeDirection, None, Left, Right, Up, Down);

/// The touch input service: the first touch's drag, swipe and floating joystick, readable from anywhere.
class InputHandler : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(DistanceType, Inches, Pixels);

    /// What a ray may hit: some layers, or one collider.
    using RayTarget = std::variant<engine::LayerMask, engine::Ref<engine::Collider>>;

    static void Describe(engine::Fields<InputHandler>& fields);

    // The touch, always as it is in this frame.
    static bool GetMouseButtonDown();
    static bool GetMouseButton();
    static bool GetMouseButtonUp();
    /// Zero without a touch.
    static engine::Vec3 GetMousePosition();
    /// A finger is held, and not over the UI.
    static bool IsPointerOverScene();

    // The drag and the joystick, as of this component's latest OnFrame.
    static float ScreenDPI();
    /// This frame's movement, in pixels.
    static engine::Vec2 DeltaMousePosition();
    static engine::Vec2 DeltaMouseInchesPosition();
    /// From the press to the latest point, in pixels.
    static engine::Vec2 DragVector();
    static float DragMovementTime();
    /// Zero for a drag that took no time.
    static engine::Vec2 DragVelocityPixels();
    static engine::Vec2 DragVelocityInches();
    /// None but on the frame in which a fast drag ends.
    static SwipeDirection GetSwipeDirection();

    static bool IsActiveJoystick();
    static engine::Vec2 JoystickCenter();
    static engine::Vec2 JoystickPosition();
    /// At most of length 1; zero inside the dead zone.
    static engine::Vec2 GetJoystickInput();
    /// The keyboard's axes plus the joystick, each from -1 to 1.
    static float GetHorizontal();
    static float GetVertical();
    static engine::Vec2 GetInput();
    static engine::Vec3 Get3DInput();

    // Rays through the touch point. Offsets are in inches. Without a touch nothing is hit.
    static engine::Camera* GameCamera();
    /// Ignores null.
    static void SetGameCamera(engine::Camera* camera);
    static engine::Ray RayForRaycastWithMousePosition(engine::Vec2 offset = {});
    static std::optional<engine::RayHit> RaycastWithMousePosition(float distance, RayTarget target = engine::kAllLayers,
                                                                  engine::Vec2 offset = {});
    /// These two leave a zeroed record on a miss.
    static bool RaycastWithMousePosition(engine::RayHit& hit, float distance, RayTarget target = engine::kAllLayers,
                                         engine::Vec2 offset = {});
    /// The older order of the arguments.
    static bool RaycastWithMousePosition(engine::Vec2 offset, engine::RayHit& hit, float distance,
                                         RayTarget target = engine::kAllLayers);
    /// The older order of the arguments, choosing whether triggers are hit.
    static bool RaycastWithMousePosition(engine::Vec2 offset, engine::RayHit& hit, float distance,
                                         engine::LayerMask layers, engine::Physics::TriggerInteraction triggers);
    /// How far the hit point has moved since the press. A held finger that misses keeps the last delta.
    static bool DeltaWorldPositionWithRay(engine::Vec3& delta, engine::RayHit& hit, float distance, RayTarget target);
    /// How far the hit point has moved since the last call.
    static bool DeltaWorldPositionWithRayForFrame(engine::Vec3& delta, engine::RayHit& hit, float distance,
                                                  RayTarget target);
    /// How far a finger that came down on the target has moved on the screen. It shares its last point with OnFrame,
    /// so of the two only the first in a frame sees the movement.
    static bool DeltaScreenPositionWithRay(engine::Vec3& delta, engine::RayHit& hit, float distance, RayTarget target);

    void UpdateJoystick();
    void DisableJoystick();
    float GetScreenDPI() const;

    /// A circle of pixels around a screen point, as debug lines just in front of the game camera's near plane. It
    /// lies across `normal`, given in screen axes (x right, y up, z into the screen).
    static void DrawCircleScreenSpace(engine::Vec2 center, engine::Vec3 normal, float radius, int segmentCount);

private:
    void OnCreate() override;
    void OnFrame() override;

    void CalculateJoystick();
    void DrawJoystick() const;
    SwipeDirection RecogniseSwipe() const;
    float InPixels(float inches, float pixels) const;

    DistanceType distanceType = DistanceType::Inches;
    float swipeThresholdInches = 3;      ///< Per second.
    float swipeThresholdPixels = 800;    ///< Per second.
    bool isActiveJoystickVisual = true;  ///< Draws the running joystick as debug lines.
    bool isFloatingJoystickCenterPoint = true;
    float joystickDragThresholdInches = 0.05f;
    float joystickMaxDistanceInches = 0.5f;
    float joystickDragThresholdPixels = 10;
    float joystickMaxDistancePixels = 250;

    float _currentMaxDistance = 0;  ///< The running joystick's radius, in pixels.
};

}  // namespace Vornic::Utility::GenericUtilities
