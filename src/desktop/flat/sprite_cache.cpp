/*
 * Draws sprites when they are first asked for, into the shared atlas for Region and into separate
 * repeating textures for Texture, and keeps the results by sprite name. Region and Prepare choose
 * the zoom with the same ZoomToDraw, so Draw can find a prepared picture by its exact zoom and
 * otherwise draws on the spot. The jobs that Prepare adds point into the prepared list, so they
 * must have run before the next Prepare or DropPrepared.
 */
#include "desktop/flat/sprite_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>

#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace desktop {

namespace {

/// Large enough to have a smaller level, so that a driver needs no other shader for it than for any texture.
Picture White() {
    return Picture({2, 2}, Picture::Pixel(255));
}

Picture SoftDot() {
    constexpr int kSide = 64;
    Picture picture({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixel centres map to -1..1: x = 0 gives 0.5 / 32 - 1 = -0.984. The outermost pixels
            // thus lie beyond 0.97 and are fully clear, so the dot has no visible square edge.
            const float radius = glm::length((engine::Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
            picture.At(x, y) = engine::Vec4(255 * (1 - glm::smoothstep(0.35f, 0.97f, radius)));
        }
    }
    return picture;
}

/// A driver without a GPU repeats such sides faster, and would compile each shader anew for any others.
Picture StretchedToPowersOfTwo(Picture tile) {
    const glm::ivec2 from = tile.Size();
    const glm::ivec2 to(std::bit_ceil(static_cast<unsigned>(from.x)), std::bit_ceil(static_cast<unsigned>(from.y)));
    if (to == from) return tile;
    Picture stretched(to);
    for (int y = 0; y < to.y; ++y) {
        for (int x = 0; x < to.x; ++x) {
            // Goes from the target pixel's centre back into the source. From 3 to 4 wide, x = 0
            // gives 0.5 * 3 / 4 - 0.5 = -0.125, so low is -1 and share 0.875; Nearest turns column
            // -1 into 0.
            const engine::Vec2 place = (engine::Vec2(x, y) + 0.5f) * engine::Vec2(from) / engine::Vec2(to) - 0.5f;
            const glm::ivec2 low = glm::floor(place);
            const engine::Vec2 share = glm::fract(place);
            const auto row = [&](int at) {
                return glm::mix(engine::Vec4(tile.Nearest(low.x, at)), engine::Vec4(tile.Nearest(low.x + 1, at)),
                                share.x);
            };
            stretched.At(x, y) = glm::round(glm::mix(row(low.y), row(low.y + 1), share.y));
        }
    }
    return stretched;
}

gl::Texture RepeatingTexture(Picture tile) {
    Picture picture = StretchedToPowersOfTwo(std::move(tile));
    // Enough levels to halve the longer side down to 1: a side of 256 gives 9.
    const int levels = std::bit_width(static_cast<unsigned>(std::max(picture.Size().x, picture.Size().y)));
    gl::Texture texture(picture.Size(), GL_RGBA8, levels, GL_REPEAT);
    // The constructor left the texture bound, so this replaces its filter with one that also
    // blends between levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    UploadLevels(std::move(picture), levels);
    return texture;
}

float LongerSide(const engine::Sprite& sprite) {
    return std::max(sprite.size.x, sprite.size.y);
}

}  // namespace

// White and dot are added through the atlas field, which must therefore stay declared before them.
SpriteCache::SpriteCache(Atlas& spriteAtlas, const Fonts& emojiFonts)
    : atlas(spriteAtlas),
      fonts(emojiFonts),
      white(atlas.Add(White())),
      dot(atlas.Add(SoftDot())),
      whiteTexture(RepeatingTexture(White())) {}

// A sprite not yet drawn comes with zoom 0 and gets just what it needs. An emoji needs at most 1
// whatever is wanted, since its picture does not depend on the zoom. Nothing needs more than the
// largest, so a sprite drawn at that is not drawn again.
float SpriteCache::ZoomToDraw(const engine::Sprite& sprite, float zoom, float wanted) {
    const float largest = Atlas::kLargestSide / LongerSide(sprite);
    constexpr float kSideAlwaysAfforded = 384;
    // A sprite 768 long starts at 384 / 768 = 0.5 or more, and one 100 long at 1 or more, so small
    // requests do not cause a string of redraws.
    const float least = std::min(1.0f, kSideAlwaysAfforded / LongerSide(sprite));
    const float needed = std::min(sprite.IsEmoji() ? 1 : std::max(least, wanted), largest);
    if (zoom >= needed) return zoom;
    // Doubling bounds what a sprite that keeps growing leaves behind in the atlas.
    return engine::Clamp(2 * zoom, needed, largest);
}

const AtlasRegion& SpriteCache::Region(const engine::Sprite* sprite, float zoom) {
    if (!sprite) return white;
    // A new entry has zoom 0, which is below any needed zoom, so the sprite is drawn.
    Entry& entry = regions[sprite->name];
    if (const float drawn = ZoomToDraw(*sprite, entry.zoom, zoom); drawn > entry.zoom) {
        entry = {atlas.Add(Draw(*sprite, drawn)), drawn};
    }
    return entry.region;
}

void SpriteCache::Prepare(std::span<const std::pair<const engine::Sprite*, float>> wanted,
                          std::vector<std::function<void()>>& jobs) {
    // Pictures before this index come from earlier calls and have their jobs already.
    const std::size_t first = prepared.size();
    std::unordered_map<std::string_view, float> zooms;
    for (const auto& [sprite, zoom] : wanted) {
        if (!sprite || sprite->IsEmoji()) continue;
        // Plays the requests through on a copy of the zooms, leaving the regions alone. If the
        // atlas allows it, a new sprite 100 long wanted at 1, 1.5 and 1.8 is prepared at 1 and at
        // 2, and the third request adds nothing.
        const auto [known, isNew] = zooms.try_emplace(sprite->name);
        if (isNew) {
            const auto entry = regions.find(sprite->name);
            known->second = entry == regions.end() ? 0 : entry->second.zoom;
        }
        const float drawn = ZoomToDraw(*sprite, known->second, zoom);
        if (drawn > known->second) prepared.push_back({sprite, known->second = drawn, std::nullopt});
    }
    // Each job keeps a pointer into the list, which grows no more until the jobs have run.
    for (Prepared& picture : std::span(prepared).subspan(first)) {
        jobs.emplace_back([&picture] {
            try {
                // Each job writes to its own entry only, so no lock is needed.
                picture.picture = DrawSvg(*picture.sprite, picture.zoom);
            } catch (const std::exception&) {
                // Drawn again when it is asked for, which tells what went wrong.
            }
        });
    }
}

const gl::Texture& SpriteCache::Texture(const engine::Sprite* sprite) {
    if (!sprite) return whiteTexture;
    if (const auto found = textures.find(sprite->name); found != textures.end()) return found->second;
    constexpr float kLeastSide = 256;
    // A sprite 100 long is drawn at zoom 2.56 to be 256 long. It is kept at that size, as no zoom
    // is asked for here.
    const float side = engine::Clamp(LongerSide(*sprite), kLeastSide, Atlas::kLargestSide);
    return textures.emplace(sprite->name, RepeatingTexture(Draw(*sprite, side / LongerSide(*sprite)))).first->second;
}

Picture SpriteCache::DrawSvg(const engine::Sprite& sprite, float zoom) {
    const glm::ivec2 size = glm::max(glm::round(sprite.size * zoom), 1.0f);
    const auto source = sdl::Own<SDL_RWops>(
        SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size())),
        [](SDL_RWops* opened) { SDL_RWclose(opened); }, "Cannot read it");
    return Picture::FromSurface(IMG_LoadSizedSVG_RW(source.get(), size.x, size.y));
}

Picture SpriteCache::Draw(const engine::Sprite& sprite, float zoom) {
    // Comparing the zooms exactly works because both came from the same calculation on the same
    // numbers.
    const auto ready = std::ranges::find_if(prepared, [&](const Prepared& picture) {
        return picture.sprite == &sprite && picture.zoom == zoom && picture.picture;
    });
    // The picture is moved out, so it serves once, while its empty entry stays in the list.
    if (ready != prepared.end()) return *std::exchange(ready->picture, std::nullopt);
    try {
        if (sprite.IsEmoji()) {
            Picture emoji = fonts.DrawEmoji(sprite.emoji);
            while (emoji.Size().x > Atlas::kLargestSide) emoji = emoji.Halved();
            return emoji;
        }
        return DrawSvg(sprite, zoom);
    } catch (const std::runtime_error& error) {
        engine::Log::Error("{}: {}", sprite.name, error.what());
        // The caller keeps this clear pixel like a real picture, so a broken sprite is not drawn
        // and logged again on every request.
        return Picture({1, 1});
    }
}

}  // namespace desktop
