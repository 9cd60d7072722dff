#pragma once

#include <glm/glm.hpp>

#include "desktop/sdl.h"

struct SDL_Window;

namespace desktop {

/// An OpenGL ES 3.0 context, current for as long as it lives. Making one throws when there is no display or no driver.
class GraphicsContext {
public:
    /// Needs no display.
    GraphicsContext();
    /// In a resizable window, made smaller if the display has no room for it.
    GraphicsContext(const char* title, glm::ivec2 size);

    SDL_Window* Window() const { return window.get(); }
    void* Context() const { return context.get(); }

private:
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
    };

    Video video;
    sdl::Owned<SDL_Window> window;
    sdl::Owned<void> context;
};

}  // namespace desktop
