#include "desktop/graphics_context.h"

#include <SDL.h>

#include <stdexcept>

namespace desktop {

namespace {

constexpr std::string_view kNoDriver = "OpenGL ES 3.0 is not available";

/// Without a display SDL falls back on a driver that shows nothing.
bool FellBackOffScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

glm::ivec2 FittedToDisplay(glm::ivec2 size) {
    constexpr int kTitleBar = 40;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h <= kTitleBar || size.y <= room.h - kTitleBar) return size;
    return size * (room.h - kTitleBar) / size.y;
}

sdl::Owned<SDL_Window> OpenWindow(const char* title, glm::ivec2 size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The world is drawn in a target of its own.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    return sdl::Own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     flags | SDL_WINDOW_OPENGL),
                    SDL_DestroyWindow, kNoDriver);
}

sdl::Owned<void> MakeContext(SDL_Window* window) {
    return sdl::Own(SDL_GL_CreateContext(window), SDL_GL_DeleteContext, kNoDriver);
}

}  // namespace

GraphicsContext::Video::Video(bool offScreen) {
    if (offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event.
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl::Fail("There is no display to open a window on");
    if (!offScreen && FellBackOffScreen()) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on");
    }
}

GraphicsContext::Video::~Video() {
    SDL_Quit();
}

GraphicsContext::GraphicsContext()
    : video(true), window(OpenWindow("", {1, 1}, SDL_WINDOW_HIDDEN)), context(MakeContext(Window())) {}

GraphicsContext::GraphicsContext(const char* title, glm::ivec2 size)
    : video(false),
      window(OpenWindow(title, FittedToDisplay(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
      context(MakeContext(Window())) {}

}  // namespace desktop

#ifdef __SANITIZE_ADDRESS__
/// The GL driver keeps some memory in its statics. Were it unloaded before the leak check, that would count as leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL leaves its connection to the desktop's message bus open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif
