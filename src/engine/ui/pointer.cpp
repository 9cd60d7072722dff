/*
 * Turns the first touch of a frame into calls on PointerHandler components. Hit testing tries the
 * on-screen canvases in reverse order, so the last one shown wins. The object that is hit, or its
 * nearest ancestor with a running handler, becomes the receiver. A Press keeps it between frames,
 * so it hears drags and the lift wherever the finger goes.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <ranges>

#include "engine/core/guard.h"
#include "engine/host/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/walk.h"

namespace engine {
namespace {

/// Where the finger came down, and where it was last.
struct Press {
    Ref<Object> receiver;
    Vec2 point;
};

PointerHandler* AsHandler(Component& component) {
    return component.IsRunning() ? ComponentAs<PointerHandler>(&component) : nullptr;
}

bool HasHandler(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) { return AsHandler(*component); });
}

bool CatchesTouches(const Object& object) {
    const Graphic* graphic = object.Find<Graphic>();
    return (graphic && graphic->IsRunning() && graphic->raycastTarget) || HasHandler(object);
}

// Later children are drawn on top, so they are tried first, and the object itself comes last. A
// child is tested even where it sticks out of its parent's rectangle.
Object* TopmostBelow(Object& object, Vec2 point) {
    for (Object* child : object.Children() | std::views::reverse) {
        if (Object* hit = IsShownWithParent(*child) ? TopmostBelow(*child, point) : nullptr) return hit;
    }
    const bool isHit = CatchesTouches(object) && ContainsScreenPoint(object, point) &&
                       GroupsAllow(object, &CanvasGroup::blocksRaycasts);
    return isHit ? &object : nullptr;
}

/// A handler may hide or destroy the receiver.
template <class... Args>
void Tell(Ref<Object> receiver, void (PointerHandler::*event)(Args...), Args... args) {
    // Goes by index and checks the receiver and the count at each step, since a handler may change
    // the components. One that throws is reported, and those after it still hear the event.
    for (std::size_t i = 0; receiver && i < receiver->Components().size(); ++i) {
        PointerHandler* handler = AsHandler(*receiver->Components()[i]);
        if (!handler) continue;
        try {
            (handler->*event)(args...);
        } catch (const std::exception& error) {
            ReportException(receiver.Get(), error);
        }
    }
}

}  // namespace

Object* UiObjectAt(Vec2 screenPoint) {
    for (Canvas* canvas : ShownCanvases() | std::views::reverse) {
        if (Object* hit = canvas->IsOnScreen() ? TopmostBelow(canvas->Owner(), screenPoint) : nullptr) return hit;
    }
    return nullptr;
}

Object* TapReceiverAt(Vec2 screenPoint) {
    Object* object = UiObjectAt(screenPoint);
    while (object && !HasHandler(*object)) object = object->Parent();
    return object;
}

void DeliverPointerEvents() {
    const std::optional<Touch>& touch = Input::FirstTouch();
    if (!touch) return;
    Press& press = RunSingleton<Press>();
    const Vec2 point = touch->position;

    if (touch->phase == TouchPhase::Began) {
        press = {TapReceiverAt(point), point};
        return Tell(press.receiver, &PointerHandler::OnPointerDown, point);
    }
    // Stores the new point and compares the old one, so a resting finger sends no drags. A lift
    // that also moved sends its drag first.
    if (std::exchange(press.point, point) != point) Tell(press.receiver, &PointerHandler::OnPointerDrag, point);
    if (touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) return;

    // Emptied before the handlers run, so nothing more is delivered until another touch begins.
    const Ref<Object> receiver = std::exchange(press.receiver, nullptr);
    // Decided before OnPointerUp is told, because that handler may hide or move what lies under
    // the finger. A cancelled touch still gets its OnPointerUp, but no click.
    const bool isClick = touch->phase == TouchPhase::Ended && receiver && TapReceiverAt(point) == receiver.Get();
    Tell(receiver, &PointerHandler::OnPointerUp, point);
    if (isClick) Tell(receiver, &PointerHandler::OnPointerClick);
}

}  // namespace engine
