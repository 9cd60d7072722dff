#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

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

    /// Adds jobs that draw, each on any thread, the pictures that asking for these regions in this order would draw
    /// here; asking for them then takes those. Emoji are left for then.
    void Prepare(std::span<const std::pair<const engine::Sprite*, float>> wanted,
                 std::vector<std::function<void()>>& jobs);
    /// Forgets what was prepared and not asked for.
    void DropPrepared() { prepared.clear(); }

private:
    struct Entry {
        AtlasRegion region;
        float zoom = 0;
    };

    struct Prepared {
        const engine::Sprite* sprite = nullptr;
        float zoom = 0;
        std::optional<Picture> picture;  ///< None when it could not be drawn.
    };

    /// The zoom at which a sprite that is drawn at `zoom` now is to be drawn again for `wanted`; no more than `zoom`
    /// when it need not be.
    static float ZoomToDraw(const engine::Sprite& sprite, float zoom, float wanted);
    /// Throws.
    static Picture DrawSvg(const engine::Sprite& sprite, float zoom);
    Picture Draw(const engine::Sprite& sprite, float zoom);

    Atlas& atlas;
    const Fonts& fonts;
    AtlasRegion white;
    AtlasRegion dot;
    gl::Texture whiteTexture;
    std::unordered_map<std::string, Entry> regions;
    std::unordered_map<std::string, gl::Texture> textures;
    std::vector<Prepared> prepared;
};

}  // namespace desktop
