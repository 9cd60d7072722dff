#pragma once

#include <vector>

#include "desktop/flat/picture.h"
#include "desktop/gl/gl.h"

namespace desktop {

/// Where a picture lies in a texture.
struct AtlasRegion {
    GLuint texture = 0;
    engine::Rect uv;

    /// The texture's coordinates of a point given as a fraction of the picture, from its lower left.
    engine::Vec2 At(engine::Vec2 fraction) const { return uv.Min() + uv.Size() * fraction; }
};

/// A few large textures that hold all sprites and glyphs, so that a whole screen takes a draw call or two.
class Atlas {
public:
    static constexpr int kPageSide = 2048;
    static constexpr int kLargestSide = 1000;

    /// Changes the texture bound to unit 0.
    AtlasRegion Add(const Picture& picture);

private:
    struct Shelf {
        GLuint texture;
        glm::ivec2 free;  ///< The corner of what is left of it.
        int height;
    };

    Shelf& ShelfFor(glm::ivec2 cell);

    std::vector<gl::Texture> pages;
    std::vector<Shelf> shelves;
    int filledHeight = kPageSide;  ///< Of the last page.
};

/// Writes a picture and its ever smaller copies into the bound texture.
void UploadLevels(Picture picture, int levels, glm::ivec2 corner = {});

}  // namespace desktop
