#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

struct SDL_Surface;

namespace desktop {

/// Pixels in memory, in rows from the bottom, with their colours multiplied by alpha.
class Picture {
public:
    using Pixel = glm::vec<4, std::uint8_t>;

    explicit Picture(glm::ivec2 pixelCount = {}, Pixel fill = {});
    /// Takes the surface over and frees it. Throws SDL's last error when it is null.
    static Picture FromSurface(SDL_Surface* surface);

    glm::ivec2 Size() const { return size; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    /// Beyond the edge it gives the nearest pixel.
    Pixel Nearest(int x, int y) const { return At(glm::clamp(x, 0, size.x - 1), glm::clamp(y, 0, size.y - 1)); }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }

    Picture Halved() const;
    /// The other picture must fit.
    void Paste(const Picture& other, glm::ivec2 corner);
    /// Without alpha. Makes the folders above the file, and throws when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

}  // namespace desktop
