/*
 * Gathers presses, moves, releases and key changes as they arrive and hands them out a frame at a
 * time. NextFrame builds an InputFrame, Input::Begin stores it, and the other Input functions read
 * that stored frame. Moves only overwrite one position, while beginnings and ends wait in a queue.
 */
#include "engine/host/input.h"

#include "engine/core/run_static.h"

namespace engine {

void InputQueue::Press(Vec2 position) {
    if (std::exchange(fingerDown, true)) return Move(position);
    fingerPosition = position;
    changes.push_back({.phase = TouchPhase::Began, .position = position});
}

void InputQueue::Move(Vec2 position) {
    fingerPosition = position;
}

void InputQueue::Release() {
    if (std::exchange(fingerDown, false)) changes.push_back({.phase = TouchPhase::Ended, .position = fingerPosition});
}

void InputQueue::SetKey(Key key, bool down) {
    if (key == Key::None) return;
    const auto bit = static_cast<std::size_t>(key);
    // A key that goes down and up between two frames still counts as pressed, though no longer as
    // held. A repeated down while it is held adds no new press.
    if (down && !held[bit]) pressed.set(bit);
    held[bit] = down;
}

InputFrame InputQueue::NextFrame() {
    InputFrame frame{.held = held, .pressed = std::exchange(pressed, {})};
    // One change goes out per frame, so a tap between two frames gives Began now and Ended in the
    // next frame.
    if (!changes.empty()) {
        frame.touch = changes.front();
        changes.pop_front();
    } else if (fingerDown) {
        const TouchPhase phase = fingerPosition == shownPosition ? TouchPhase::Stationary : TouchPhase::Moved;
        frame.touch = Touch{.phase = phase, .position = fingerPosition};
    }
    // The next frame compares with this to tell Moved from Stationary.
    if (frame.touch) shownPosition = frame.touch->position;
    return frame;
}

namespace Input {

void Begin(const InputFrame& frame) {
    RunSingleton<InputFrame>() = frame;
}

const std::optional<Touch>& FirstTouch() {
    return RunSingleton<InputFrame>().touch;
}

bool IsKeyHeld(Key key) {
    return RunSingleton<InputFrame>().held[static_cast<std::size_t>(key)];
}

bool WasKeyPressed(Key key) {
    return RunSingleton<InputFrame>().pressed[static_cast<std::size_t>(key)];
}

Vec2 RawAxes() {
    const auto either = [](Key arrow, Key letter) { return IsKeyHeld(arrow) || IsKeyHeld(letter) ? 1.0f : 0.0f; };
    return {either(Key::Right, Key::D) - either(Key::Left, Key::A),
            either(Key::Up, Key::W) - either(Key::Down, Key::S)};
}

}  // namespace Input
}  // namespace engine
