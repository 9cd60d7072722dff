/*
 * Turns a failed SDL call into a C++ exception carrying SDL's own reason.
 */
#include "desktop/sdl.h"

#include <SDL_error.h>
#include <fmt/format.h>

#include <stdexcept>

namespace desktop::sdl {

void Fail(std::string_view failure) {
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

}  // namespace desktop::sdl
