#pragma once

#include <bitset>
#include <deque>
#include <optional>

#include "engine/describe/enum.h"
#include "engine/math/math.h"

namespace engine {

ENGINE_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Left, Right, Up,
            Down, Space, Escape);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the bottom left.
};

/// What the player does in one frame.
struct InputFrame {
    using Keys = std::bitset<64>;

    std::optional<Touch> touch;
    Keys held;
    Keys pressed;  ///< Went down in this frame.
};

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual InputFrame NextFrame() = 0;
};

/// Turns presses, moves and releases, as they come, into frames. A press and a release between two frames still give a
/// began frame and an ended frame.
class InputQueue final : public InputSource {
public:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void SetKey(Key key, bool down);
    bool IsPressed() const { return fingerDown; }

    InputFrame NextFrame() override;

private:
    std::deque<Touch> changes;  ///< Beginnings and ends that no frame has shown yet.
    bool fingerDown = false;
    Vec2 fingerPosition;
    Vec2 shownPosition;
    InputFrame::Keys held;
    InputFrame::Keys pressed;
};

/// The input of the current frame.
namespace Input {

const std::optional<Touch>& FirstTouch();
bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
/// The arrow keys and WASD, each axis -1, 0 or 1.
Vec2 RawAxes();

/// For the Engine, at the start of a frame.
void Begin(const InputFrame& frame);

}  // namespace Input

}  // namespace engine
