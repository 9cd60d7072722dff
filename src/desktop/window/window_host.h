#pragma once

#include <chrono>
#include <memory>

#include "desktop/window/console_panel.h"
#include "desktop/window/desktop_system.h"
#include "desktop/window/play_area.h"

namespace engine {
class Engine;
}

namespace desktop {

/// The host with a window. The mouse is the finger, minimising is pause, and F1 opens the debug console.
class WindowHost final : private engine::Display {
public:
    /// Opens nothing yet, so that an engine can be made on it and checked first.
    explicit WindowHost(glm::ivec2 windowSize);
    ~WindowHost() override;

    engine::Host AsHost() { return {clock, input, playArea, haptics, shell, device, this}; }

    /// Throws when there is no display or no graphics driver.
    void Open(const char* title);
    /// Runs frames until the window is closed or SIGINT or SIGTERM comes.
    void Run(engine::Engine& engine);

private:
    struct Window;

    void Draw() override;
    /// Paints the play area into a picture, and copies that into the window.
    void CopyPicture();
    void FitPlayArea();
    void Handle(const SDL_Event& event, engine::Engine& engine);
    void HandleWindowChange(int change, engine::Engine& engine);
    void HandlePlayerInput(const SDL_Event& event);
    engine::Vec2 ToPlayArea(int x, int y) const;
    void ToggleConsole();
    void WaitForNextFrame();

    glm::ivec2 firstSize;
    SystemClock clock;
    engine::InputQueue input;
    PlayArea playArea;
    NoHaptics haptics;
    SystemShell shell;
    engine::ConfiguredDevice device;
    LogHistory log;

    std::unique_ptr<Window> window;
    bool isMinimised = false;
    bool wantsToQuit = false;
    std::chrono::steady_clock::time_point nextFrame;
};

}  // namespace desktop
