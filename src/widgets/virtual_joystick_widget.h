#pragma once

#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace Vornic::UI::Widgets {

/// A knob that the finger drags within a circle. It takes the touches in its object's rectangle.
class VirtualJoystickWidget : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Fields<VirtualJoystickWidget>& fields);

    engine::Event<engine::Vec2> OnValueChanged;

    /// No longer than 1.
    engine::Vec2 Value() const { return _value; }
    void Reset();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnPointerDown(engine::Vec2 point) override;
    void OnPointerDrag(engine::Vec2 point) override;
    void OnPointerUp(engine::Vec2 point) override;

    void PlaceKnob(engine::Vec2 offset);
    void SetValue(engine::Vec2 value);

    engine::Ref<engine::CanvasGroup> contentCanvasGroup;
    engine::Ref<engine::Image> knobImage;
    bool resetOnInputUp = true;
    float knobMoveRadius = 105;
    bool useDynamicPositioning = false;  ///< The joystick comes to where the finger lands.
    bool autoHideAtDynamicPositioning = true;
    float autoHideFadeDelay = 0.25f;
    float autoHideFadeDuration = 0.75f;
    bool autoHideWaitInitialInput = true;
    bool drawDebugLines = false;

    engine::Vec2 _value;
    engine::Vec2 _anchorDifference;  ///< Half the widget's own size: where, from the content's corner, the knob rests.
    bool _isPointerDown = false;
    bool _isInitialInputDone = false;
    float _lastPointerUpTime = std::numeric_limits<float>::lowest();
};

}  // namespace Vornic::UI::Widgets
