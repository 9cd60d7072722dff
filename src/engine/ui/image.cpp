/*
 * Builds the triangles of an image: a grid of up to nine cells, each cut down to the filled part.
 * BuildMesh fits the area to the sprite's shape if asked, lets Slices place the grid lines, and
 * hands each cell that has an area to AppendFilled. Cutting is done in box coordinates, which run
 * from 0 to 1 across the whole image, so cells cut one by one still join into one fill.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/box.h"

namespace engine {
namespace {

/// The side of a line that its normal points to, in box coordinates.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;

    // Positive on the side that is kept, zero on the line and negative on the side that is cut
    // away.
    float Depth(const UiVertex& vertex) const { return glm::dot(vertex.boxUv - point, normal); }
};

/// A quad, as half-planes cut it down.
class Polygon {
public:
    explicit Polygon(const Quad& quad) : count(quad.size()) { std::ranges::copy(quad, corners.begin()); }

    // Walks the edges in order, keeping the corners inside and adding one where an edge crosses
    // the line. The result is empty when nothing lies inside, and AppendTo then adds nothing.
    Polygon Within(const HalfPlane& plane) const {
        Polygon rest;
        for (std::size_t i = 0; i < count; ++i) {
            const UiVertex& from = corners[i];
            const UiVertex& to = corners[(i + 1) % count];
            const float fromDepth = plane.Depth(from);
            const float toDepth = plane.Depth(to);
            if (fromDepth >= 0) rest.corners[rest.count++] = from;
            // Only a strict change of side needs a new corner. One that lies on the line has depth
            // 0 and was already kept, so it is not doubled.
            if (fromDepth * toDepth >= 0) continue;
            // The share of the edge up to the line: depths 0.3 and -0.1 give 0.75. The new corner
            // takes its colour from one end unblended, which suffices as the corners of an image's
            // quad share one colour.
            const float t = fromDepth / (fromDepth - toDepth);
            rest.corners[rest.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                          Lerp(from.boxUv, to.boxUv, t), from.color};
        }
        return rest;
    }

    void AppendTo(std::vector<UiVertex>& vertices) const {
        // A fan around the first corner, which is enough because a quad stays convex however it is
        // cut.
        for (std::size_t i = 2; i < count; ++i)
            vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
    }

private:
    Polygon() = default;

    // A straight cut adds at most one corner to a convex shape, and a fill makes at most two cuts,
    // so a quad grows to six at most.
    std::array<UiVertex, 8> corners;
    std::size_t count = 0;
};

/// `side` is 1 for a fill that starts into the right half, and -1 for the left.
void AppendSector(const Polygon& polygon, float amount, float side, std::vector<UiVertex>& vertices) {
    const Vec2 center{0.5f};
    const float angle = amount * 2 * kPi;
    // The hand starts at the top and sweeps towards `side`; this keeps what it has passed. With
    // side 1 and amount 0.25 the normal is (0, 1), the upper half, which leaves the upper right
    // quarter of the first half.
    const HalfPlane beforeHand{center, {-std::cos(angle) * side, std::sin(angle)}};
    const Polygon firstHalf = polygon.Within({center, {side, 0}});
    if (amount <= 0.5f) return firstHalf.Within(beforeHand).AppendTo(vertices);
    // Past the middle the sector is no longer convex, so it is made of two pieces: the whole first
    // half, and the part of the other half that the hand has passed.
    firstHalf.AppendTo(vertices);
    polygon.Within({center, {-side, 0}}).Within(beforeHand).AppendTo(vertices);
}

void AppendFilled(const Quad& quad, Image::Fill fill, float amount, std::vector<UiVertex>& vertices) {
    const auto upTo = [&](Vec2 edge, Vec2 backwards) { Polygon(quad).Within({edge, backwards}).AppendTo(vertices); };
    // A full image skips the cutting and is drawn as a plain quad.
    switch (amount < 1 ? fill : Image::Fill::None) {
        case Image::Fill::None: return AppendQuad(quad, vertices);
        case Image::Fill::FromLeft: return upTo({amount, 0}, {-1, 0});
        case Image::Fill::FromRight: return upTo({1 - amount, 0}, {1, 0});
        case Image::Fill::FromBottom: return upTo({0, amount}, {0, -1});
        case Image::Fill::FromTop: return upTo({0, 1 - amount}, {0, 1});
        case Image::Fill::Clockwise: return AppendSector(Polygon(quad), amount, 1, vertices);
        case Image::Fill::CounterClockwise: return AppendSector(Polygon(quad), amount, -1, vertices);
    }
}

Rect FittedInto(const Rect& rect, Vec2 shape) {
    // The smaller ratio makes the whole shape fit: 50 by 50 in 200 by 100 is scaled by 2, to 100
    // by 100, and centred.
    const Vec2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    const Vec2 corner = rect.Center() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

/// The four lines of a nine-slice grid on each axis, as fractions of the box and of the sprite.
struct Slices {
    Slices(const Sprite* sprite, Vec2 boxSize, float borderScale) {
        if (!sprite) return;
        const Vec2 low{sprite->border.x, sprite->border.y};
        const Vec2 high{sprite->border.z, sprite->border.w};
        // Borders that do not fit shrink on both axes, so that round corners stay round.
        const Vec2 room = boxSize / glm::max(low + high, 1e-3f);
        // With borders of 30 on both sides and a box 40 wide, room.x is 2/3. Each border then
        // takes 20, both inner lines meet at 0.5 and the middle column vanishes.
        const float scale = std::min({borderScale, room.x, room.y});
        box[1] = low * scale / boxSize;
        box[2] = 1.0f - high * scale / boxSize;
        uv[1] = low / sprite->size;
        uv[2] = 1.0f - high / sprite->size;
    }

    std::array<Vec2, 4> box{Vec2(0), Vec2(0), Vec2(1), Vec2(1)};
    // Copies the lines above, so it must be declared after them. Without a sprite these defaults
    // stay, and only the middle cell has an area.
    std::array<Vec2, 4> uv = box;
};

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    ENGINE_FIELDS(fields, sprite, fill, fillAmount, keepAspect, borderScale);
}

// Goes by `sprite` even while a state sprite is shown, and does nothing without one.
void Image::SetNativeSize() {
    if (sprite) Owner().Get<Box>().SetSize(sprite->size);
}

void Image::BuildMesh(const Rect& rect, std::vector<UiVertex>& vertices) const {
    // An empty rectangle has nothing to draw, and Slices would divide by its size.
    if (rect.width <= 0 || rect.height <= 0 || (fill != Fill::None && fillAmount <= 0)) return;
    const Sprite* shown = ShownSprite();
    const Rect area = keepAspect && shown ? FittedInto(rect, shown->size) : rect;
    const Slices slices(shown, area.Size(), borderScale);

    const auto vertexAt = [&](std::size_t column, std::size_t row) {
        const Vec2 boxUv{slices.box[column].x, slices.box[row].y};
        const Vec2 uv{slices.uv[column].x, slices.uv[row].y};
        return UiVertex{{area.Min() + area.Size() * boxUv, 0}, uv, boxUv, color * tint};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Quad quad{vertexAt(column, row), vertexAt(column + 1, row), vertexAt(column + 1, row + 1),
                            vertexAt(column, row + 1)};
            // Lines coincide where a border is missing or the middle is squeezed out; such cells
            // are skipped.
            const bool hasArea = glm::all(glm::lessThan(quad[0].boxUv, quad[2].boxUv));
            if (hasArea) AppendFilled(quad, fill, fillAmount, vertices);
        }
    }
}

}  // namespace engine
