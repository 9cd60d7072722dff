/*
 * Turns SDL surfaces into grids of pixels multiplied by alpha, shrinks and pastes them, and writes
 * them out as PNG. SDL keeps the top row first and a picture the bottom one, so loading and saving
 * both flip y. Rows of a surface are found through its pitch, since they may be padded.
 */
#include "desktop/flat/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

#include "desktop/sdl.h"

namespace desktop {

Picture::Picture(glm::ivec2 pixelCount, Pixel fill)
    : size(pixelCount), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Picture Picture::FromSurface(SDL_Surface* surface) {
    const auto given = sdl::Own(surface, SDL_FreeSurface, "Cannot draw a picture");
    const auto plain = sdl::Own(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface,
                                "Cannot convert a picture");
    Picture picture({plain->w, plain->h});
    for (int y = 0; y < plain->h; ++y) {
        const std::uint8_t* source = static_cast<const std::uint8_t*>(plain->pixels) + y * plain->pitch;
        for (int x = 0; x < plain->w; ++x, source += sizeof(Pixel)) {
            // Adding 127 rounds to the nearest: a channel of 201 at alpha 128 gives (25728 + 127)
            // / 255 = 101, where plain division gives 100.
            const glm::ivec3 color = (glm::ivec3(source[0], source[1], source[2]) * int{source[3]} + 127) / 255;
            picture.At(x, plain->h - 1 - y) = Pixel(color, source[3]);
        }
    }
    return picture;
}

Picture Picture::Halved() const {
    // A side of 1 stays 1, and Nearest then repeats its edge. An odd side drops its last row or
    // column: 5 becomes 2, made from 0 to 3.
    Picture half(glm::max(size / 2, 1));
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const glm::ivec4 sum = glm::ivec4(Nearest(2 * x, 2 * y)) + glm::ivec4(Nearest(2 * x + 1, 2 * y)) +
                                   glm::ivec4(Nearest(2 * x, 2 * y + 1)) + glm::ivec4(Nearest(2 * x + 1, 2 * y + 1));
            half.At(x, y) = (sum + 2) / 4;
        }
    }
    return half;
}

void Picture::Paste(const Picture& other, glm::ivec2 corner) {
    for (int y = 0; y < other.size.y; ++y) {
        std::copy_n(other.Data() + y * other.size.x, other.size.x, &At(corner.x, corner.y + y));
    }
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const std::string failure = fmt::format("Cannot write {}", file.string());
    const auto surface = sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24),
                                  SDL_FreeSurface, failure);
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* target = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size.x; ++x) {
            const Pixel pixel = At(x, size.y - 1 - y);
            // The copy returns the place after the three bytes, which is where the next pixel
            // goes.
            target = std::copy_n(&pixel.r, 3, target);
        }
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) sdl::Fail(failure);
}

}  // namespace desktop
