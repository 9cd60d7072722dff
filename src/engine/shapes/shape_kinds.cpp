/*
 * Turns the fields of one shape into a Surface. BuildShape finds the kind by its key and hands the
 * value to that kind's builder. Many builders draw a profile in the x-y plane, which Turned sweeps
 * round a section read from the same fields; others fill a grid, push out an outline or run a tube
 * along a path. Decisions such as whether to round, cap or reverse go through Choose, so that the
 * second shape of a blend repeats them and its vertices stay paired with those of the first.
 */
#include "engine/shapes/shape_kinds.h"

#include <fmt/format.h>
#include <algorithm>

#include <ranges>

namespace engine::shapes {
namespace {

constexpr float kDefaultRounding = 0.15f;  // of a shape's thinnest side
constexpr float kMostRepeats = 64;
constexpr int kPointsPerPleat = 4;

/// What the builder of a kind works from.
struct Shape {           // NOLINT(cppcoreguidelines-pro-type-member-init): each is made with all its fields
    ContentValue value;  ///< Of the key that names the kind.
    ShapeFields& fields;
    const Fineness& fineness;
};

/// One size or a list of them.
std::vector<float> ReadSizes(const ContentValue& value, std::size_t fewest, std::size_t most) {
    // A single number counts as a list of one. The callers ask for at least one number, which the
    // search for the smallest below relies on.
    auto sizes = value.IsList() ? value.As<std::vector<float>>() : std::vector{value.As<float>()};
    if (sizes.size() < fewest || sizes.size() > most) {
        value.Fail(fmt::format("expected {} to {} numbers, not {}", fewest, most, sizes.size()));
    }
    if (std::ranges::min(sizes) < 0) value.Fail("a size cannot be negative");
    return sizes;
}

Vec3 ReadExtent(const ContentValue& value) {
    const auto extent = value.As<Vec3>();
    if (std::min({extent.x, extent.y, extent.z}) < 0) value.Fail("a size cannot be negative");
    return extent;
}

template <class Point>
Path ReadPath(const Shape& shape, PathStyle style) {
    std::vector<Vec3> points;
    for (const ContentValue& item : shape.value.Items()) {
        if constexpr (std::is_same_v<Point, Vec2>) {
            points.emplace_back(item.As<Vec2>(), 0);
        } else {
            points.push_back(item.As<Vec3>());
        }
    }
    style.smooth = shape.fields.Get("smooth", style.smooth);
    // An outline needs three points to enclose an area, a line two to have a direction. Too few
    // given points lead to an empty path, so that they fail with the same message as points that
    // PathThrough reduces to too few.
    const std::size_t fewest = style.closed ? 3 : 2;
    Path path = points.size() < fewest ? Path{} : PathThrough(points, style, shape.fineness);
    if (path.size() < fewest) shape.value.Fail(fmt::format("expected at least {} different points", fewest));
    return path;
}

/// The radius of a shape's edges, which is at most half its thinnest side.
float ReadRounding(const Shape& shape, float thinnest, float share = kDefaultRounding) {
    // A thinnest side of 0.4 gives a default radius of 0.06 and a limit of 0.2. Callers that pass
    // a share of 0 get sharp edges unless "round" is given.
    return Clamp(shape.fields.Get("round", thinnest * share), 0, thinnest / 2);
}

int RoundingSteps(const Shape& shape, float rounding) {
    constexpr float kDegreesThatCount = 55;  // an edge needs fewer steps than a quarter of a ball
    return shape.fineness.Steps(rounding, rounding > 0 ? kDegreesThatCount : 0);
}

// Sections: closed paths of about radius 1, which start at +y.

Path Ring(int count, float startDegrees, const Fineness& fineness, const std::function<float(int)>& radiusAt,
          bool corners) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        const float degrees = startDegrees + 360 * static_cast<float>(i) / static_cast<float>(count);
        // Giving a point twice tells PathThrough that it is a corner. The angle turns +y towards
        // -x, so four points from 0 degrees lie at +y, -x, -y and +x, with the outside on the
        // right of the walk.
        points.insert(points.end(), corners ? 2 : 1, AngleAxis(degrees, kForward) * kUp * radiusAt(i));
    }
    return PathThrough(points, {.smooth = !corners, .closed = true}, fineness);
}

Path Polygon(int sides, const Fineness& fineness) {
    const auto radius = [](int) { return 1.0f; };
    // Starting half a side before 180 degrees makes the first side straddle -y. A square starts at
    // 135 degrees, and its first side ends at 225.
    return Ring(sides, 180 - 180 / static_cast<float>(sides), fineness, radius, true);
}

Path StarSection(const Shape& shape) {
    const int points = RoundToInt(shape.fields.Number("points", 5, 2, kMostRepeats));
    const float inner = shape.fields.Number("inner", 0.52f, 0, 1);
    // Tips and inner corners alternate, so 5 points make ten corners, 36 degrees apart.
    const auto radius = [&](int i) { return i % 2 == 0 ? 1 : inner; };
    return Ring(2 * points, 0, shape.fineness, radius, true);
}

Path HeartSection(Fineness fineness, float radius) {
    constexpr Vec2 kHalf[] = {{0.2f, 0.78f}, {0.56f, 0.9f}, {0.92f, 0.66f}, {0.96f, 0.16f}, {0.56f, -0.42f}};
    constexpr Vec3 kNotch{0, 0.52f, 0};
    constexpr Vec3 kTip{0, -0.9f, 0};
    std::vector<Vec3> points{kNotch, kNotch};
    // The left half runs down from the notch, and the right half comes back up from the tip. This
    // order keeps the outside on the right. The notch and the tip are given twice so that they
    // stay corners in a smooth path.
    for (const Vec2& point : kHalf) points.emplace_back(-point.x, point.y, 0);
    points.insert(points.end(), 2, kTip);
    for (const Vec2& point : std::views::reverse(kHalf)) points.emplace_back(point, 0);
    // The section has a radius of about 1 until it is revolved, so the real size has to enter
    // through the scale. The fineness is a copy, and the caller's stays as it was.
    fineness.scale *= radius;
    return PathThrough(points, {.smooth = true, .closed = true}, fineness);
}

Path PleatedSection(const ContentValue& value, const Fineness& fineness) {
    const std::vector<float> pleats = ReadSizes(value, 2, 2);
    if (pleats[0] < 2 || pleats[0] > kMostRepeats) value.Fail(fmt::format("expected 2 to {} pleats", kMostRepeats));
    constexpr float kDips[kPointsPerPleat] = {1, 0.25f, 0, 0.25f};
    // A depth of 0.2 gives the radii 0.8, 0.95, 1 and 0.95, over and over, one set for each pleat.
    const auto radius = [&](int i) { return 1 - pleats[1] * kDips[i % kPointsPerPleat]; };
    const Fineness coarsest{fineness.choices, 0};
    return Ring(RoundToInt(pleats[0]) * kPointsPerPleat, 0, coarsest, radius, false);
}

Path ReadSection(const Shape& shape, float radius) {
    // "pleats" goes before "section", and both go before "sweep". A key that is passed over is not
    // looked up here, so it counts as unknown unless another reader asks for it, as Torus does for
    // "sweep".
    if (const auto pleats = shape.fields.Find("pleats")) return PleatedSection(*pleats, shape.fineness);
    if (const auto section = shape.fields.Find("section")) {
        if (section->IsNumber()) {
            return Polygon(RoundToInt(shape.fields.Number("section", 0, 3, kMostRepeats)), shape.fineness);
        }
        if (section->Text() == "heart") return HeartSection(shape.fineness, radius);
        if (section->Text() == "star") return StarSection(shape);
        section->Fail("a section is \"heart\", \"star\" or a number of sides");
    }
    const float sweep = shape.fields.Number("sweep", 360, 0, 360);
    Path circle;
    // The arc is centred on 270 degrees, which Revolve lays along -z. A sweep of 180 runs from 180
    // to 360 degrees, and a full circle from 90 to 450, which is again a start at +y.
    AddArc(circle, {}, Vec2(1), 270 - sweep / 2, 270 + sweep / 2, shape.fineness.Steps(radius, sweep));
    return circle;
}

Surface Turned(const Shape& shape, const Path& profile) {
    // The section itself is of about radius 1, so the widest point of the profile tells how finely
    // it must be divided.
    float radius = 0;
    for (const PathPoint& point : profile) radius = std::max(radius, point.position.x);
    return Revolve(profile, ReadSection(shape, radius));
}

/// The profile with flat ends that reach the axis, unless the shape is to stay open.
Path Capped(const Shape& shape, const Path& profile) {
    const Vec2 first(profile.front().position);
    const Vec2 last(profile.back().position);
    // A profile that ends where it starts has no ends to close. Otherwise one line runs from the
    // axis out to the first point and another from the last point back in: for a sharp cylinder of
    // radius 1 and height 2, from (0, -1) to (1, -1) and from (1, 1) to (0, 1).
    if (shape.fields.Get("open", false) || shape.fineness.Choose(first == last)) return profile;
    Path capped;
    AddLine(capped, {0, first.y}, first);
    capped.insert(capped.end(), profile.begin(), profile.end());
    AddLine(capped, last, {0, last.y});
    return capped;
}

/// A shape along the y axis: [radius, height, top radius], or [radius, top radius] with "from" and "to".
struct Rod {
    Rod(const Shape& shape, bool pointed) {
        const auto from = shape.fields.Find("from");
        const auto to = shape.fields.Find("to");
        if (from.has_value() != to.has_value()) shape.fields.Fail("\"from\" and \"to\" go together");
        std::vector<float> sizes = ReadSizes(shape.value, from ? 1 : 2, from ? 2 : 3);
        if (from) {
            const Vec3 span = to->As<Vec3>() - from->As<Vec3>();
            // The distance goes in as the second size, so that the code below reads both forms
            // alike. A radius of 0.5 from the origin to (0, 2, 0) becomes {0.5, 2}, centred at (0,
            // 1, 0).
            sizes.insert(sizes.begin() + 1, glm::length(span));
            centre = from->As<Vec3>() + span / 2.0f;
            rotation = FromToRotation(kUp, span);
        }
        betweenPoints = from.has_value();
        bottom = {sizes[0], -sizes[1] / 2};
        // Without a size of its own the top is a point if the rod is pointed, and as wide as the
        // bottom if not.
        top = {sizes.size() > 2 ? sizes[2] : pointed ? 0 : sizes[0], sizes[1] / 2};
    }

    /// Of the side's normal above the level, in degrees.
    float Slope() const { return std::atan2(bottom.x - top.x, top.y - bottom.y) * kRadToDeg; }

    Surface Build(const Shape& shape, const Path& profile) const {
        Surface surface = Turned(shape, profile);
        // A rod at least as long as it is wide is a thin part about its axis, the segment between its ends' centres.
        if (2 * std::max(bottom.x, top.x) <= top.y - bottom.y) {
            // This has to come before Place, because the core is given along the rod's own y axis.
            // Place then turns the offsets together with the vertices.
            surface.MarkThin([&](Vec3 point) { return Vec3{0, Clamp(point.y, bottom.y, top.y), 0}; });
        }
        surface.Place(centre, rotation);
        return surface;
    }

    Vec2 bottom, top;  ///< Radius and height.
    Vec3 centre;
    Quat rotation;
    bool betweenPoints = false;
};

// The kinds.

Surface Box(const Shape& shape) {
    const Vec3 size = ReadExtent(shape.value);
    const float rounding = ReadRounding(shape, std::min({size.x, size.y, size.z}));
    Surface box = RoundedBox(size, rounding, RoundingSteps(shape, rounding));
    // A post or a slat is a thin part about its length when its other two sides are no more than a third of that. One
    // thin side alone makes a board, which shows its breadth from most ways it is looked at.
    constexpr float kThinShare = 1.0f / 3;
    // Each component is 1 for a thin side and 0 for another. A post of {0.1, 2, 0.1} gives {1, 0,
    // 1}, so its core keeps only the y of a point. A board of {2, 0.1, 1} has one thin side and is
    // not marked.
    const Vec3 isThin = Vec3(glm::lessThanEqual(size, Vec3(std::max({size.x, size.y, size.z}) * kThinShare)));
    if (isThin.x + isThin.y + isThin.z >= 2) box.MarkThin([&](Vec3 point) { return point * (1.0f - isThin); });
    return box;
}

Surface Sphere(const Shape& shape) {
    const Vec3 radii = ReadExtent(shape.value);
    // A ball of the largest radius is built first and then squeezed to the other two. The lower
    // limit keeps the division in Place's scale from being by zero.
    const float radius = std::max({radii.x, radii.y, radii.z, 1e-4f});
    const float degrees = 180 * shape.fields.Number("dome", 1, 0, 1);
    Path profile;
    // A "dome" of 0.5 runs the arc from 0 to 90 degrees, which is the upper half, and Capped adds
    // its flat underside.
    AddArc(profile, {}, Vec2(radius), 90 - degrees, 90, shape.fineness.Steps(radius, degrees));
    Surface surface = Turned(shape, Capped(shape, profile));
    surface.Place({}, {}, radii / radius);
    return surface;
}

Surface Capsule(const Shape& shape) {
    Rod rod(shape, false);
    // Without end points the height includes the round ends, so their centres move inwards: radius
    // 0.5 and height 2 put them at -0.5 and 0.5. If the height is too small for both, the top
    // centre stays level with the bottom one. With "from" and "to" the centres are those points,
    // and the ends reach past them.
    if (!rod.betweenPoints) {
        rod.bottom.y += rod.bottom.x;
        rod.top.y = std::max(rod.top.y - rod.top.x, rod.bottom.y);
    }
    Path profile;
    // One arc stops at the slope and the next starts there, so the normals agree along the
    // straight side between them.
    AddArc(profile, {0, rod.bottom.y}, Vec2(rod.bottom.x), -90, rod.Slope(), shape.fineness.Steps(rod.bottom.x, 90));
    AddArc(profile, {0, rod.top.y}, Vec2(rod.top.x), rod.Slope(), 90, shape.fineness.Steps(rod.top.x, 90));
    return rod.Build(shape, profile);
}

Surface Cylinder(const Shape& shape, bool pointed) {
    const Rod rod(shape, pointed);
    const float rounding = ReadRounding(shape, std::min(2 * rod.bottom.x, rod.top.y - rod.bottom.y), 0);
    Path side;
    // The second shape gets arcs whenever the first did, even if its own rounding is 0, or the two
    // would differ in their number of vertices.
    if (shape.fineness.Choose(rounding > 0)) {
        // The upper arc may not be wider than the top. At the tip of a cone it shrinks to a point
        // instead of crossing the axis.
        const float topRounding = std::min(rounding, rod.top.x);
        const int steps = RoundingSteps(shape, rounding);
        AddArc(side, rod.bottom + Vec2{-rounding, rounding}, Vec2(rounding), -90, rod.Slope(), steps);
        AddArc(side, rod.top - topRounding, Vec2(topRounding), rod.Slope(), 90, steps);
    } else {
        AddLine(side, rod.bottom, rod.top);
    }
    return rod.Build(shape, Capped(shape, side));
}

Surface Torus(const Shape& shape) {
    const std::vector<float> radii = ReadSizes(shape.value, 2, 2);
    constexpr float kThinning = 0.5f;  // a ring's thickness shows less than its outline
    const int sides = shape.fineness.Steps(radii[1] * kThinning);
    if (shape.fields.Get("sweep", 360.0f) < 360) {
        // The section has a radius of about 1, so the tube is made thin in proportion and scaled
        // up afterwards: radii of 2 and 0.1 build a tube of 0.05, which Place doubles.
        Surface arc = Tube(ReadSection(shape, radii[0]), {{radii[1] / std::max(radii[0], 1e-4f)}}, false, sides);
        arc.Place({}, Euler(90, 0, 0), Vec3(radii[0]));
        return arc;
    }
    Path profile;
    AddArc(profile, {radii[0], 0}, Vec2(radii[1]), -180, 180, sides);
    Surface ring = Turned(shape, profile);
    // About the circle through the middle of its tube.
    ring.MarkThin([&](Vec3 point) {
        const Vec2 across{point.x, point.z};
        // A point on the axis has no direction to normalize, so it is left at zero.
        const Vec2 middle = glm::length(across) > 0 ? glm::normalize(across) * radii[0] : across;
        return Vec3{middle.x, 0, middle.y};
    });
    return ring;
}

Surface Lathe(const Shape& shape) {
    Path profile = ReadPath<Vec2>(shape, {.smooth = true});
    // Normals point outwards only if the outside is on the right. Through Choose the second shape
    // is reversed exactly when the first was, whatever its own area, which keeps the points of
    // both in the same order.
    if (shape.fineness.Choose(SignedArea(profile) < 0)) Reverse(profile);
    return Turned(shape, Capped(shape, profile));
}

Surface Extrusion(const Shape& shape) {
    Path outline = ReadPath<Vec2>(shape, {.closed = true});
    // Fill cuts off only corners that turn from +x towards +y, so the outline has to go round that
    // way.
    if (shape.fineness.Choose(SignedArea(outline) < 0)) Reverse(outline);
    const float depth = std::abs(shape.fields.Get("depth", 0.1f));
    const float rounding = ReadRounding(shape, depth, 0);
    return Extrude(outline, depth, rounding, RoundingSteps(shape, rounding));
}

/// An outline puffed up like a cushion, facing along z.
Surface Cushion(const Shape& shape, float radius, const Path& outline) {
    constexpr float kDefaultDepth = 0.8f;  // of the radius
    const float depth = std::abs(shape.fields.Get("depth", radius * kDefaultDepth));
    Path profile;
    // The outline shrinks to a point at both ends of this half ellipse and has its full size in
    // the middle.
    AddArc(profile, {}, {radius, depth / 2}, -90, 90, 2 * shape.fineness.Steps(depth / 2, 70));
    Surface surface = Revolve(profile, outline);
    surface.Place({}, Euler(-90, 0, 0));
    // The picture is laid on after the turn, because it is measured along the final right and up.
    surface.ProjectPicture(kRight, kUp);
    return surface;
}

Surface Heart(const Shape& shape) {
    const float radius = ReadSizes(shape.value, 1, 1)[0];
    Path outline = HeartSection(shape.fineness, radius);
    // Shaded as if the notch and the tip were round, or a crease would run down the middle.
    for (PathPoint& point : outline) {
        // The walk goes left over the notch and right past the tip, and the new tangents follow
        // it. The test for exactly 0 finds both because they were given with that x.
        if (point.position.x == 0) point.tangent = point.position.y > 0 ? -kRight : kRight;
    }
    return Cushion(shape, radius, outline);
}

Surface Star(const Shape& shape) {
    return Cushion(shape, ReadSizes(shape.value, 1, 1)[0], StarSection(shape));
}

Surface TubeAlongPoints(const Shape& shape) {
    const auto radius = shape.fields.Find("radius");
    if (!radius) shape.fields.Fail("a tube needs a \"radius\"");
    const std::vector<float> radii = ReadSizes(*radius, 1, static_cast<std::size_t>(kMostRepeats));
    const bool closed = shape.fields.Get("closed", false);
    constexpr float kBendDetail = 1.5f;  // a kink shows more in a thin line than on a body
    Fineness bends = shape.fineness;
    bends.detail *= kBendDetail;
    // Only the path is read with the finer copy. The sides round the tube are counted with the
    // shape's own fineness.
    const Path path = ReadPath<Vec3>({shape.value, shape.fields, bends}, {.smooth = true, .closed = closed});
    return Tube(path, radii, closed, shape.fineness.Steps(std::ranges::max(radii) / 2));
}

Surface Sheet(const Shape& shape, Vec3 up) {
    const std::vector<float> size = ReadSizes(shape.value, 1, 2);
    const float cells = std::round(shape.fields.Number("cells", 1, 1, kMostRepeats));
    Surface surface;
    // Each way has one vertex more than cells, so two cells give picture positions of 0, 0.5 and
    // 1. With a single size, front and back are the same number and the sheet is square.
    surface.AddGrid(RoundToInt(cells) + 1, RoundToInt(cells) + 1, [&](int column, int row) {
        const Vec2 uv = Vec2(column, row) / cells;
        const Vec2 place = (uv - 0.5f) * Vec2{size.front(), size.back()};
        return SurfaceVertex{kRight * place.x + up * place.y, glm::cross(up, kRight), uv};
    });
    return surface;
}

Surface FlatRing(const Shape& shape, std::size_t radiusCount) {
    const std::vector<float> radii = ReadSizes(shape.value, radiusCount, radiusCount);
    Path profile;
    // Walking inwards from the rim puts the outside above, so the ring faces up. Taking the
    // largest and the smallest lets content give the two radii in either order.
    AddLine(profile, {std::ranges::max(radii), 0}, {radiusCount == 1 ? 0 : std::ranges::min(radii), 0});
    Surface surface = Turned(shape, profile);
    surface.ProjectPicture(kRight, kForward);
    return surface;
}

struct Kind {
    std::string_view key;
    Surface (*build)(const Shape&);
};

constexpr Kind kKinds[] = {
    {"box", Box},
    {"sphere", Sphere},
    {"capsule", Capsule},
    {"cylinder", [](const Shape& shape) { return Cylinder(shape, false); }},
    {"cone", [](const Shape& shape) { return Cylinder(shape, true); }},
    {"torus", Torus},
    {"lathe", Lathe},
    {"extrude", Extrusion},
    {"heart", Heart},
    {"star", Star},
    {"tube", TubeAlongPoints},
    {"plane", [](const Shape& shape) { return Sheet(shape, kForward); }},
    {"quad", [](const Shape& shape) { return Sheet(shape, kUp); }},
    {"disc", [](const Shape& shape) { return FlatRing(shape, 1); }},
    {"ring", [](const Shape& shape) { return FlatRing(shape, 2); }},
};

}  // namespace

Surface BuildShape(ShapeFields& fields, const Fineness& fineness) {
    for (const Kind& kind : kKinds) {
        // The first match in the order of the table wins. The search stops there, so the key of a
        // later kind in the same shape remains unasked for and RejectUnknownKeys can refuse it.
        if (const auto value = fields.Find(kind.key)) return kind.build({*value, fields, fineness});
    }
    const auto keys = kKinds | std::views::transform(&Kind::key);
    fields.Fail(fmt::format("a shape needs one of the keys shapes, {}", fmt::join(keys, ", ")));
}

}  // namespace engine::shapes
