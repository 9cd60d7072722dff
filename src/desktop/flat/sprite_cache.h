#pragma once

#include <string>
#include <unordered_map>

#include "desktop/flat/fonts.h"

namespace engine {
class Sprite;
}

namespace desktop {

/// Draws each sprite into a texture when it is first needed, with its colours multiplied by alpha and v running
/// upwards. Asking may change the texture bound to unit 0.
class SpriteCache {
public:
    SpriteCache(Atlas& spriteAtlas, const Fonts& emojiFonts);

    /// In the atlas; plain white for null. `zoom` is how many screen pixels a native unit covers: the sprite is drawn
    /// anew when that has outgrown it.
    const AtlasRegion& Region(const engine::Sprite* sprite, float zoom = 1);
    /// A soft white dot.
    const AtlasRegion& Dot() const { return dot; }
    /// A texture of its own that repeats, for a surface; plain white for null.
    const gl::Texture& Texture(const engine::Sprite* sprite);

private:
    struct Entry {
        AtlasRegion region;
        float zoom = 0;
    };

    Picture Draw(const engine::Sprite& sprite, float zoom) const;

    Atlas& atlas;
    const Fonts& fonts;
    AtlasRegion white;
    AtlasRegion dot;
    gl::Texture whiteTexture;
    std::unordered_map<std::string, Entry> regions;
    std::unordered_map<std::string, gl::Texture> textures;
};

}  // namespace desktop
