#include "widgets/virtual_joystick_widget.h"

#include "engine/describe/fields.h"
#include "engine/ui/box.h"
#include "widgets/timing.h"
#include "widgets/utilities.h"

namespace Vornic::UI::Widgets {

using engine::Vec2;

void VirtualJoystickWidget::Describe(engine::Fields<VirtualJoystickWidget>& fields) {
    ENGINE_FIELDS(fields, contentCanvasGroup, knobImage, resetOnInputUp, knobMoveRadius, useDynamicPositioning,
                  autoHideAtDynamicPositioning, autoHideFadeDelay, autoHideFadeDuration, autoHideWaitInitialInput,
                  drawDebugLines);
}

void VirtualJoystickWidget::OnCreate() {
    knobImage->Owner().Get<engine::Box>().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    _anchorDifference = engine::RectOf(Owner()).Size() * 0.5f;
}

void VirtualJoystickWidget::OnEnable() {
    _isPointerDown = false;
    _isInitialInputDone = false;
}

void VirtualJoystickWidget::OnPointerDown(Vec2 point) {
    _isPointerDown = true;
    _isInitialInputDone = true;
    if (useDynamicPositioning) {
        const std::optional<Vec2> local = engine::ScreenToLocal(Owner(), point);
        if (!local) return;
        contentCanvasGroup->Owner().SetLocalPosition({*local, 0});
    }
    OnPointerDrag(point);
}

void VirtualJoystickWidget::OnPointerDrag(Vec2 point) {
    _isPointerDown = true;
    const engine::Object& content = contentCanvasGroup->Owner();
    const std::optional<Vec2> local = engine::ScreenToLocal(content, point);
    if (!local) return;
    Vec2 offset = *local - engine::RectOf(content).Min() - _anchorDifference;
    if (glm::length(offset) > knobMoveRadius) offset = engine::Normalized(offset) * knobMoveRadius;
    PlaceKnob(offset);
    if (offset != Vec2()) SetValue(offset / knobMoveRadius);
}

void VirtualJoystickWidget::OnPointerUp(Vec2) {
    if (resetOnInputUp) Reset();
    _isPointerDown = false;
    _lastPointerUpTime = engine::Time::Now();
}

void VirtualJoystickWidget::Reset() {
    PlaceKnob({});
    SetValue({});
}

void VirtualJoystickWidget::OnAfterFrame() {
    const bool hides = autoHideAtDynamicPositioning && useDynamicPositioning && !_isPointerDown &&
                       (_isInitialInputDone || !autoHideWaitInitialInput);
    contentCanvasGroup->alpha =
        hides ? 1 - ProgressSince(_lastPointerUpTime + autoHideFadeDelay, autoHideFadeDuration) : 1;

    if (!drawDebugLines) return;
    const engine::Object& content = contentCanvasGroup->Owner();
    Utilities::DrawCircleGizmo(Utilities::kGizmoSegments, content.Position(), knobMoveRadius * content.WorldScale().x,
                               content.Up(), content.Right());
}

void VirtualJoystickWidget::PlaceKnob(Vec2 offset) {
    knobImage->Owner().Get<engine::Box>().SetOffset(offset);
}

void VirtualJoystickWidget::SetValue(Vec2 value) {
    _value = value;
    OnValueChanged.Raise(value);
}

}  // namespace Vornic::UI::Widgets
