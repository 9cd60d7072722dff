#pragma once

#include "engine/host/stepped_host.h"

namespace playtest {

/// The automatic player's only way to act. Points are screen pixels.
class Finger {
public:
    explicit Finger(engine::SteppedHost& steppedHost) : host(steppedHost) {}

    engine::Vec2 ScreenSize() const { return host.screenSize; }
    float PixelsPerInch() const { return host.density; }
    /// Where a thumb rests, clear of any button.
    engine::Vec2 RestingPoint() const { return host.screenSize * engine::Vec2(0.5f, 0.4f); }

    bool IsDown() const { return host.input.IsPressed(); }
    engine::Vec2 Position() const { return position; }
    /// The game has yet to see a press or a release; it takes one a frame.
    bool IsBusy() const { return unseenChanges > 0; }

    void Press(engine::Vec2 point) {
        Lift();
        host.input.Press(position = point);
        ++unseenChanges;
    }
    void MoveTo(engine::Vec2 point) { host.input.Move(position = point); }
    void Lift() {
        if (IsDown()) ++unseenChanges;
        host.input.Release();
    }
    void Tap(engine::Vec2 point) {
        Press(point);
        Lift();
    }

    void FramePassed() { unseenChanges = std::max(0, unseenChanges - 1); }

private:
    engine::SteppedHost& host;
    engine::Vec2 position;
    int unseenChanges = 0;
};

}  // namespace playtest
