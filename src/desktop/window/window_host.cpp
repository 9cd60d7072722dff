/*
 * Runs the engine inside an SDL window. Each turn of the loop first handles all waiting events,
 * then runs a frame unless the window is minimised, updates the music and sleeps until the next
 * frame is due. Drawing comes back through the Display interface, where the painter fills the play
 * area and its margins, and the debug console goes on top. Events go to the console, the player's
 * input or both, depending on whether the console is open. Open must come before Run, since the
 * loop uses the window without checking for it.
 */
#include "desktop/window/window_host.h"

#include <SDL.h>

#include <thread>

#include "desktop/audio/speaker.h"
#include "desktop/graphics_context.h"
#include "desktop/painter.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/debug/console.h"
#include "engine/engine.h"

namespace desktop {

namespace {

constexpr int kUsualFrameRate = 60;
constexpr int kPausedFrameRate = 10;  ///< How often a minimised window looks at its events.
constexpr glm::ivec2 kSmallestWindow{135, 240};
constexpr engine::Color kMargins{0.2f, 0.09f, 0.21f};

/// By its place on the keyboard, so that WASD is the same cluster in every layout.
engine::Key KeyOf(SDL_Scancode code) {
    using engine::Key;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        // Relies on the letters being consecutive in both enumerations: D is three after A in
        // each.
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return Key::None;
    }
}

}  // namespace

// Members are destroyed in reverse order, so the graphics context, which comes first, outlives
// everything that may hold graphics objects.
struct WindowHost::Window {
    Window(const char* title, glm::ivec2 size) : context(title, size) {}

    GraphicsContext context;
    Painter painter;
    Speaker speaker;
    std::optional<ConsolePanel> console;  ///< Made when it is first shown.
    bool isWarm = false;
};

WindowHost::WindowHost(glm::ivec2 windowSize) : firstSize(windowSize), playArea(windowSize) {}

WindowHost::~WindowHost() = default;

void WindowHost::Open(const char* title) {
    window = std::make_unique<Window>(title, firstSize);
    SDL_SetWindowMinimumSize(window->context.Window(), kSmallestWindow.x, kSmallestWindow.y);
    // Asks that a swap wait for the display's refresh. WaitForNextFrame limits the rate besides.
    SDL_GL_SetSwapInterval(1);
    FitPlayArea();
}

void WindowHost::Run(engine::Engine& engine) {
    while (!wantsToQuit) {
        // The queue is emptied before the frame, so the frame works with the latest input.
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        if (!isMinimised) {
            FitPlayArea();
            engine.RunFrame();
        }
        // Also reached while minimised, when null takes the place of the music.
        window->speaker.Play(isMinimised ? nullptr : engine::MusicSource::Playing());
        WaitForNextFrame();
    }
}

void WindowHost::Draw() {
    // Framebuffer 0 is the window's own. Another may still be bound from earlier painting.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(kMargins.r, kMargins.g, kMargins.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Painting straight into the window is tried first. When PaintOver declines, the picture is
    // painted separately and copied in.
    if (!window->painter.PaintOver(playArea.Corner(), playArea.Size())) CopyPicture();
    window->painter.FillMargins(playArea.Window(), playArea.Corner(), playArea.Size());

    if (engine::Console::IsVisible()) {
        // If making the panel throws, the optional stays empty and the next line hides the
        // console, so that the attempt is not repeated in every frame.
        if (!window->console) engine::Guarded(nullptr, [&] { window->console.emplace(window->context, log); });
        window->console ? window->console->Draw() : engine::Console::SetVisible(false);
    }
    SDL_GL_SwapWindow(window->context.Window());
    // The exchange yields false only the first time. Warming up after the swap lets the player see
    // the first picture while it goes on.
    if (!std::exchange(window->isWarm, true)) {
        engine::Log::Info("The first frame is on screen");
        window->painter.WarmUp(playArea.Size());
        CopyPicture();  // into the hidden buffer, which the next frame covers
    }
}

void WindowHost::CopyPicture() {
    window->painter.Paint(playArea.Size()).CopyTo(0, playArea.Corner());
}

// Asks for pixels rather than window points, which differ on a dense display. Run calls this
// before each frame, so resizing needs no event of its own.
void WindowHost::FitPlayArea() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window->context.Window(), &pixels.x, &pixels.y);
    playArea.FitInto(pixels);
}

void WindowHost::Handle(const SDL_Event& event, engine::Engine& engine) {
    // Each side hears every release, so that no key or button stays down when the console comes or goes.
    const bool isRelease = event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP;
    // Read before F1 can change it, so that the key press that toggles the console is still routed
    // by the earlier state.
    const bool consoleIsOpen = engine::Console::IsVisible();

    // The loop tests this only at its top, so the current turn is still finished.
    if (event.type == SDL_QUIT) wantsToQuit = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowChange(event.window.event, engine);
    // Repeats are ignored, or holding F1 would make the console flicker.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat) ToggleConsole();
    if (window->console && (consoleIsOpen || isRelease)) window->console->Handle(event);
    if (!consoleIsOpen || isRelease) HandlePlayerInput(event);
}

void WindowHost::HandleWindowChange(int change, engine::Engine& engine) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Maximising counts as well as restoring, since either can bring back a minimised
            // window.
            isMinimised = change == SDL_WINDOWEVENT_MINIMIZED;
            engine.SetPaused(isMinimised);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may come up over another window, so a drag ends here rather than waiting
            // for a release.
            if (input.IsPressed()) input.Release();
            engine.SetFocused(false);
            break;
    }
}

// The left button acts as a single finger. Movement and release count only after a press that
// arrived here, so a click that began in the console does not end as a stray release in the game.
void WindowHost::HandlePlayerInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToPlayArea(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (input.IsPressed()) input.Move(ToPlayArea(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && input.IsPressed()) input.Release();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const engine::Key key = KeyOf(event.key.keysym.scancode); key != engine::Key::None) {
                input.SetKey(key, event.type == SDL_KEYDOWN);
            }
            break;
    }
}

engine::Vec2 WindowHost::ToPlayArea(int x, int y) const {
    glm::ivec2 points;  // Fewer than its pixels on a dense display.
    SDL_GetWindowSize(window->context.Window(), &points.x, &points.y);
    // The half moves the point to the middle of its unit: x = 0 in a window 400 wide becomes 0.5 /
    // 400. Mouse position and window size are both in points, so the fraction holds at any pixel
    // density.
    return playArea.FromWindow((engine::Vec2(x, y) + 0.5f) / engine::Vec2(points));
}

void WindowHost::ToggleConsole() {
    engine::Guarded(nullptr, [] { engine::Console::SetVisible(!engine::Console::IsVisible()); });
}

void WindowHost::WaitForNextFrame() {
    const int cap = engine::Application::FrameRateCap();
    // Minimising outranks the engine's cap, and a cap of zero or less means the usual rate.
    const int rate = isMinimised ? kPausedFrameRate : cap > 0 ? cap : kUsualFrameRate;
    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    // Time lost to a slow frame is not made up for.
    nextFrame = std::max(nextFrame + frame, std::chrono::steady_clock::now());
    // On the first call nextFrame is still at the clock's epoch, so the current time wins and
    // there is no wait.
    std::this_thread::sleep_until(nextFrame);
}

}  // namespace desktop
