#pragma once

#include "engine/math/math.h"

namespace engine {

class Object;

/// Implemented by a component that hears the finger. Its object's rectangle catches touches, and it also hears those
/// that the objects below it catch and have no handler for. Points are screen pixels.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(Vec2 /*point*/) {}
    /// Whenever the finger moves after coming down here, wherever it now is.
    virtual void OnPointerDrag(Vec2 /*point*/) {}
    virtual void OnPointerUp(Vec2 /*point*/) {}
    /// After OnPointerUp, when the finger lifts over the object that it came down on.
    virtual void OnPointerClick() {}
};

/// The topmost UI object that catches a touch at this screen point; null when there is none.
Object* UiObjectAt(Vec2 screenPoint);
inline bool IsOverUi(Vec2 screenPoint) {
    return UiObjectAt(screenPoint) != nullptr;
}
/// The object whose handlers would hear a tap at this screen point; null when none would.
Object* TapReceiverAt(Vec2 screenPoint);

/// The engine's step that turns the frame's touch into pointer events.
void DeliverPointerEvents();

}  // namespace engine
