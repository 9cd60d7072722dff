#include "utilities/input/input_handler.h"

#include "engine/camera/camera.h"
#include "engine/describe/fields.h"
#include "engine/host/host.h"
#include "engine/render/debug_lines.h"
#include "engine/ui/pointer.h"

namespace Vornic::Utility::GenericUtilities {
namespace {

using engine::RayHit;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

/// For a screen that does not know its own.
constexpr float kUsualDensity = 160;

struct InputState {
    engine::Ref<InputHandler> instance;
    engine::Ref<engine::Camera> gameCamera;
    float screenDpi = kUsualDensity;

    Vec2 deltaMousePosition;
    Vec3 firstMousePosition;
    Vec3 lastMousePosition;
    float mouseDownTime = 0;
    float dragTime = 0;
    SwipeDirection swipeDirection = SwipeDirection::None;

    bool isActiveJoystick = false;
    Vec2 joystickCenter;
    Vec2 joystickPosition;

    Vec3 firstRayWorldPosition;
    Vec3 lastRayWorldPosition;
    bool isActiveDeltaScreenPositionWithRay = false;
};

engine::RunStatic<InputState> state;

Vec2 ClampLength(Vec2 vector, float longest) {
    return glm::length(vector) > longest ? engine::Normalized(vector) * longest : vector;
}

}  // namespace

void InputHandler::Describe(engine::Fields<InputHandler>& fields) {
    ENGINE_FIELDS(fields, distanceType, swipeThresholdInches, swipeThresholdPixels, isActiveJoystickVisual,
                  isFloatingJoystickCenterPoint, joystickDragThresholdInches, joystickMaxDistanceInches,
                  joystickDragThresholdPixels, joystickMaxDistancePixels);
}

void InputHandler::OnCreate() {
    if (state->instance) {
        DestroyComponent();
        return;
    }
    state->instance = this;
    state->screenDpi = GetScreenDPI();
    SetGameCamera(engine::Camera::Main());
    DisableJoystick();
}

void InputHandler::OnFrame() {
    const Vec3 point = GetMousePosition();
    state->deltaMousePosition = {};
    if (GetMouseButtonDown()) {
        state->firstMousePosition = state->lastMousePosition = point;
        // The last touch's drag time would give this touch a negative duration until its first held frame.
        state->mouseDownTime = state->dragTime = engine::Time::Now();
    } else if (engine::Input::FirstTouch()) {
        state->deltaMousePosition = Vec2(point - state->lastMousePosition);
        state->lastMousePosition = point;
        state->dragTime = engine::Time::Now();
    }

    if (GetMouseButton()) {
        CalculateJoystick();
    } else {
        DisableJoystick();
    }
    if (GetMouseButtonUp()) state->isActiveDeltaScreenPositionWithRay = false;
    state->swipeDirection = GetMouseButtonUp() ? RecogniseSwipe() : SwipeDirection::None;
    DrawJoystick();
}

float InputHandler::GetScreenDPI() const {
    const float density = engine::RunHost().screen.Density();
    return density > 0 ? density : kUsualDensity;
}

float InputHandler::InPixels(float inches, float pixels) const {
    return distanceType == DistanceType::Pixels ? pixels : inches * ScreenDPI();
}

// The touch.

bool InputHandler::GetMouseButtonDown() {
    const auto& touch = engine::Input::FirstTouch();
    return touch && touch->phase == TouchPhase::Began;
}

bool InputHandler::GetMouseButton() {
    return engine::Input::FirstTouch() && !GetMouseButtonUp();
}

bool InputHandler::GetMouseButtonUp() {
    const auto& touch = engine::Input::FirstTouch();
    return touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
}

Vec3 InputHandler::GetMousePosition() {
    const auto& touch = engine::Input::FirstTouch();
    return touch ? Vec3(touch->position, 0) : Vec3();
}

bool InputHandler::IsPointerOverScene() {
    return GetMouseButton() && !engine::IsOverUi(Vec2(GetMousePosition()));
}

// The drag.

float InputHandler::ScreenDPI() {
    return state->screenDpi;
}

Vec2 InputHandler::DeltaMousePosition() {
    return state->deltaMousePosition;
}

Vec2 InputHandler::DeltaMouseInchesPosition() {
    return DeltaMousePosition() / ScreenDPI();
}

Vec2 InputHandler::DragVector() {
    return Vec2(state->lastMousePosition - state->firstMousePosition);
}

float InputHandler::DragMovementTime() {
    return state->dragTime - state->mouseDownTime;
}

Vec2 InputHandler::DragVelocityPixels() {
    return DragMovementTime() > 0 ? DragVector() / DragMovementTime() : Vec2();
}

Vec2 InputHandler::DragVelocityInches() {
    return DragVelocityPixels() / ScreenDPI();
}

SwipeDirection InputHandler::GetSwipeDirection() {
    return state->swipeDirection;
}

SwipeDirection InputHandler::RecogniseSwipe() const {
    const Vec2 velocity = DragVelocityPixels();
    if (glm::length(velocity) <= InPixels(swipeThresholdInches, swipeThresholdPixels)) return SwipeDirection::None;
    if (std::abs(velocity.x) > std::abs(velocity.y)) {
        return velocity.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    }
    return velocity.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

// The joystick.

bool InputHandler::IsActiveJoystick() {
    return state->isActiveJoystick;
}

Vec2 InputHandler::JoystickCenter() {
    return state->joystickCenter;
}

Vec2 InputHandler::JoystickPosition() {
    return state->joystickPosition;
}

Vec2 InputHandler::GetJoystickInput() {
    const InputHandler* handler = state->instance.Get();
    if (!handler || !IsActiveJoystick()) return {};
    const Vec2 pull = JoystickPosition() - JoystickCenter();
    const float deadZone =
        handler->InPixels(handler->joystickDragThresholdInches, handler->joystickDragThresholdPixels);
    return glm::length(pull) > deadZone ? ClampLength(pull / handler->_currentMaxDistance, 1) : Vec2();
}

float InputHandler::GetHorizontal() {
    return GetInput().x;
}

float InputHandler::GetVertical() {
    return GetInput().y;
}

Vec2 InputHandler::GetInput() {
    return glm::clamp(engine::Input::RawAxes() + GetJoystickInput(), -1.0f, 1.0f);
}

Vec3 InputHandler::Get3DInput() {
    return {GetHorizontal(), 0, GetVertical()};
}

void InputHandler::UpdateJoystick() {
    CalculateJoystick();
}

void InputHandler::DisableJoystick() {
    state->isActiveJoystick = false;
}

void InputHandler::CalculateJoystick() {
    const Vec2 finger(GetMousePosition());
    if (!std::exchange(state->isActiveJoystick, true)) {
        state->joystickCenter = finger;
        _currentMaxDistance = InPixels(joystickMaxDistanceInches, joystickMaxDistancePixels);
    }
    const Vec2 pull = finger - state->joystickCenter;
    const Vec2 reach = ClampLength(pull, _currentMaxDistance);
    if (isFloatingJoystickCenterPoint) state->joystickCenter += pull - reach;
    state->joystickPosition = state->joystickCenter + reach;
}

void InputHandler::DrawJoystick() const {
    constexpr int kSegments = 32;
    constexpr float kFingerShare = 0.2f;
    if (!isActiveJoystickVisual || !IsActiveJoystick() || !GameCamera()) return;
    DrawCircleScreenSpace(JoystickCenter(), engine::kForward, _currentMaxDistance, kSegments);
    DrawCircleScreenSpace(JoystickPosition(), engine::kForward, kFingerShare * _currentMaxDistance, kSegments);
}

void InputHandler::DrawCircleScreenSpace(Vec2 center, Vec3 normal, float radius, int segmentCount) {
    constexpr float kBeforeNearPlane = 0.1f;
    constexpr float kNearlyUpright = 0.95f;
    const engine::Camera* camera = GameCamera();
    if (!camera || segmentCount <= 0) return;
    const Vec3 reference =
        std::abs(glm::dot(engine::Normalized(normal), engine::kUp)) >= kNearlyUpright ? engine::kRight : engine::kUp;
    const Vec3 across = engine::Normalized(glm::cross(normal, reference));
    const Vec3 along = engine::Normalized(glm::cross(normal, across));
    const auto point = [&](int index) {
        const float angle = 2 * engine::kPi * static_cast<float>(index) / static_cast<float>(segmentCount);
        const Vec2 pixel = center + Vec2(across * std::sin(angle) + along * std::cos(angle)) * radius;
        return camera->ScreenToWorld({pixel, camera->nearPlane + kBeforeNearPlane});
    };
    for (int i = 1; i <= segmentCount; ++i) engine::DebugLines::Draw(point(i - 1), point(i));
}

// Rays.

engine::Camera* InputHandler::GameCamera() {
    return state->gameCamera.Get();
}

void InputHandler::SetGameCamera(engine::Camera* camera) {
    if (camera) state->gameCamera = camera;
}

engine::Ray InputHandler::RayForRaycastWithMousePosition(Vec2 offset) {
    return state->gameCamera->ScreenRay(Vec2(GetMousePosition()) + offset * ScreenDPI());
}

std::optional<RayHit> InputHandler::RaycastWithMousePosition(float distance, RayTarget target, Vec2 offset) {
    if (!engine::Input::FirstTouch()) return std::nullopt;
    const engine::Ray ray = RayForRaycastWithMousePosition(offset);
    if (const auto* layers = std::get_if<engine::LayerMask>(&target)) {
        return engine::Physics::Raycast(ray, distance, *layers);
    }
    return engine::Physics::Raycast(ray, distance, *std::get<engine::Ref<engine::Collider>>(target));
}

bool InputHandler::RaycastWithMousePosition(RayHit& hit, float distance, RayTarget target, Vec2 offset) {
    const std::optional<RayHit> found = RaycastWithMousePosition(distance, target, offset);
    hit = found.value_or(RayHit{});
    return found.has_value();
}

bool InputHandler::RaycastWithMousePosition(Vec2 offset, RayHit& hit, float distance, RayTarget target) {
    return RaycastWithMousePosition(hit, distance, target, offset);
}

bool InputHandler::RaycastWithMousePosition(Vec2 offset, RayHit& hit, float distance, engine::LayerMask layers,
                                            engine::Physics::TriggerInteraction triggers) {
    const std::optional<RayHit> found =
        engine::Input::FirstTouch()
            ? engine::Physics::Raycast(RayForRaycastWithMousePosition(offset), distance, layers, triggers)
            : std::nullopt;
    hit = found.value_or(RayHit{});
    return found.has_value();
}

bool InputHandler::DeltaWorldPositionWithRay(Vec3& delta, RayHit& hit, float distance, RayTarget target) {
    const bool isHit = RaycastWithMousePosition({}, hit, distance, target);
    if (isHit && GetMouseButtonDown()) state->firstRayWorldPosition = hit.point;
    if (isHit && GetMouseButton()) state->lastRayWorldPosition = hit.point;
    const bool isDragging = isHit || GetMouseButton();
    delta = isDragging ? state->lastRayWorldPosition - state->firstRayWorldPosition : Vec3();
    return isDragging;
}

bool InputHandler::DeltaWorldPositionWithRayForFrame(Vec3& delta, RayHit& hit, float distance, RayTarget target) {
    delta = {};
    if (!RaycastWithMousePosition({}, hit, distance, target)) return false;
    if (GetMouseButtonDown()) state->firstRayWorldPosition = state->lastRayWorldPosition = hit.point;
    delta = hit.point - std::exchange(state->lastRayWorldPosition, hit.point);
    return !GetMouseButtonDown();
}

bool InputHandler::DeltaScreenPositionWithRay(Vec3& delta, RayHit& hit, float distance, RayTarget target) {
    delta = {};
    if (RaycastWithMousePosition({}, hit, distance, target) && GetMouseButtonDown())
        state->isActiveDeltaScreenPositionWithRay = true;
    if (!state->isActiveDeltaScreenPositionWithRay || !engine::Input::FirstTouch()) return false;
    const Vec3 point = GetMousePosition();
    if (GetMouseButtonDown()) state->firstMousePosition = state->lastMousePosition = point;
    delta = point - std::exchange(state->lastMousePosition, point);
    return !GetMouseButtonDown();
}

}  // namespace Vornic::Utility::GenericUtilities
