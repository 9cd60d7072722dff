/*
 * Packs pictures into shelves on large texture pages. Add puts a rim around a picture, takes room
 * on a shelf, uploads all levels there and returns the region without the rim.
 */
#include "desktop/flat/atlas.h"

namespace desktop {

namespace {

constexpr int kLevels = 4;
/// A texel of the smallest level. Cells are aligned to it and rimmed by it, so that no level mixes two pictures.
constexpr int kRim = 1 << (kLevels - 1);

Picture WithRim(const Picture& picture) {
    // Room for a rim on both sides, rounded up to whole rims: a width of 20 gives 43 / 8 * 8 = 40.
    Picture cell((picture.Size() + 3 * kRim - 1) / kRim * kRim);
    for (int y = 0; y < cell.Size().y; ++y) {
        for (int x = 0; x < cell.Size().x; ++x) cell.At(x, y) = picture.Nearest(x - kRim, y - kRim);
    }
    return cell;
}

}  // namespace

AtlasRegion Atlas::Add(const Picture& picture) {
    Picture cell = WithRim(picture);
    Shelf& shelf = ShelfFor(cell.Size());
    const glm::ivec2 corner = shelf.free;
    shelf.free.x += cell.Size().x;

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shelf.texture);
    UploadLevels(std::move(cell), kLevels, corner);

    const engine::Vec2 from = engine::Vec2(corner + kRim) / float{kPageSide};
    const engine::Vec2 size = engine::Vec2(picture.Size()) / float{kPageSide};
    return {shelf.texture, {from.x, from.y, size.x, size.y}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 cell) {
    for (Shelf& shelf : shelves) {
        // Low cells keep off tall shelves: one 40 high takes shelves from 40 to 60.
        const bool suitsHeight = shelf.height >= cell.y && shelf.height <= cell.y * 3 / 2;
        if (suitsHeight && shelf.free.x + cell.x <= kPageSide) return shelf;
    }
    if (filledHeight + cell.y > kPageSide) {
        // A page costs far more than the height that a taller shelf leaves unused.
        for (Shelf& shelf : shelves) {
            if (shelf.height >= cell.y && shelf.free.x + cell.x <= kPageSide) return shelf;
        }
        pages.emplace_back(glm::ivec2(kPageSide), GL_RGBA8, kLevels);
        filledHeight = 0;
    }
    filledHeight += cell.y;
    // The reference holds only until another shelf is added, as the vector may move.
    return shelves.emplace_back(Shelf{pages.back().Id(), {0, filledHeight - cell.y}, cell.y});
}

void UploadLevels(Picture picture, int levels, glm::ivec2 corner) {
    for (int level = 0; level < levels; ++level) {
        if (level > 0) picture = picture.Halved();
        // Shifting the corner is exact because cells are multiples of 8 in size: 40 becomes 20, 10
        // and 5.
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, picture.Size().x, picture.Size().y,
                        GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    }
}

}  // namespace desktop
