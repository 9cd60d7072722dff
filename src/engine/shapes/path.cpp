/*
 * Turns a list of points into a path of positions with tangents, and adds arcs and lines to such
 * paths. PathThrough first reduces the points to knots with directions, then samples each span
 * between two knots. Choices records the numbers decided on one run, so that a replay with other
 * measures gets the same ones in the same order.
 */
#include "engine/shapes/path.h"

#include <algorithm>

namespace engine::shapes {
namespace {

constexpr float kFewestSteps = 4;
constexpr float kStepsPerRootRadius = 18;
constexpr float kMostSteps = 32;
/// Straight pieces that meet at less than this are shaded as one.
constexpr float kCornerDegrees = 32;

struct Knot {
    Vec3 position;
    bool corner = false;
    Vec3 arriving;
    Vec3 leaving;
};

std::vector<Knot> KnotsOf(std::span<const Vec3> points, PathStyle style, const Fineness& fineness) {
    std::vector<Knot> knots;
    for (const Vec3& point : points) {
        // A point given twice in a row asks for a corner: A, B, B, C gives three knots, with B
        // sharp.
        if (!knots.empty() && fineness.Choose(knots.back().position == point)) {
            knots.back().corner = true;
        } else {
            knots.push_back({point});
        }
    }
    if (style.closed && knots.size() > 1 && fineness.Choose(knots.front().position == knots.back().position)) {
        knots.pop_back();
    }

    const std::size_t count = knots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Knot& knot = knots[i];
        // The index wraps round, as a closed path needs; the two ends of an open one are corrected
        // below.
        knot.arriving = Normalized(knot.position - knots[(i + count - 1) % count].position);
        knot.leaving = Normalized(knots[(i + 1) % count].position - knot.position);
        if (!style.closed && i == 0) knot.arriving = knot.leaving;
        if (!style.closed && i + 1 == count) knot.leaving = knot.arriving;
        if (!style.smooth) knot.corner |= fineness.Choose(Angle(knot.arriving, knot.leaving) > kCornerDegrees);
        if (!knot.corner) knot.arriving = knot.leaving = Normalized(knot.arriving + knot.leaving);
    }
    return knots;
}

/// On the cubic that leaves one knot and arrives at the next in their directions.
PathPoint Between(const Knot& from, const Knot& to, float t) {
    const Vec3 chord = to.position - from.position;
    const Vec3 start = from.leaving * glm::length(chord);
    const Vec3 end = to.arriving * glm::length(chord);
    const Vec3 square = 3.0f * chord - 2.0f * start - end;
    const Vec3 cube = start + end - 2.0f * chord;
    return {from.position + t * (start + t * (square + t * cube)),
            Normalized(start + t * (2.0f * square + 3 * t * cube))};
}

int StepsBetween(const Knot& from, const Knot& to, const Fineness& fineness) {
    const Vec3 chord = to.position - from.position;
    // The span is treated as an arc of this bend. At least one degree, as a straight span would
    // otherwise divide by zero.
    const float bend = std::max(Angle(from.leaving, chord) + Angle(chord, to.arriving), 1.0f);
    return fineness.Steps(glm::length(chord) / (bend * kDegToRad), bend);
}

}  // namespace

// A replay must make the same calls in the same order; past the end of the record the wanted value
// is used.
int Choices::Make(int wanted) {
    if (!replaying) return made.emplace_back(wanted);
    return next < made.size() ? made[next++] : wanted;
}

void Choices::Replay() {
    replaying = true;
}

int Fineness::Steps(float radius, float degrees) const {
    const float bySize = std::min(kFewestSteps + kStepsPerRootRadius * std::sqrt(std::abs(radius) * scale), kMostSteps);
    // Halved, rounded and doubled to be even: radius 0.25 at scale and detail 1 gives 13, then 14,
    // so a half circle gets 7.
    const float wholeCircle = std::max(2 * std::round(bySize * detail / 2), kFewestSteps);
    // Bounded last: a faulty blend may be handed a choice that was made for something else.
    return std::max(choices->Make(RoundToInt(wholeCircle * degrees / 360)), 1);
}

Path PathThrough(std::span<const Vec3> points, PathStyle style, const Fineness& fineness) {
    const std::vector<Knot> knots = KnotsOf(points, style, fineness);
    const std::size_t spans = style.closed ? knots.size() : knots.size() - 1;
    Path path;
    for (std::size_t i = 0; i < spans; ++i) {
        const Knot& from = knots[i];
        const Knot& to = knots[(i + 1) % knots.size()];
        const int steps = style.smooth ? StepsBetween(from, to, fineness) : 1;
        // Only the first span and one that leaves a corner add their start. A corner thus has two
        // points with different tangents, so a closed square with straight sides has 8, while a
        // gentle bend has one.
        for (int step = i == 0 || from.corner ? 0 : 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            PathPoint point = step == steps ? PathPoint{to.position, to.arriving} : Between(from, to, t);
            // Counts spans evenly, whatever their length: halfway through the second of four is
            // 0.375.
            point.along = (static_cast<float>(i) + t) / static_cast<float>(spans);
            path.push_back(point);
        }
    }
    return path;
}

// Adds one point more than `steps`, which must be at least 1. The tangent follows the ellipse;
// with a zero radius it turns as on a circle.
void AddArc(Path& path, Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(step) / static_cast<float>(steps));
        const Vec2 direction{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
        const Vec2 proportions = radii.x > 0 && radii.y > 0 ? radii / radii.x : Vec2(1);
        const Vec2 tangent = Normalized(Vec2{-direction.y, direction.x} * proportions);
        path.push_back({Vec3(centre + direction * radii, 0), Vec3(tangent, 0)});
    }
}

void AddLine(Path& path, Vec2 from, Vec2 to) {
    const Vec3 tangent(Normalized(to - from), 0);
    path.push_back({Vec3(from, 0), tangent});
    path.push_back({Vec3(to, 0), tangent});
}

// Sums the strips between each piece and the y axis, positive for a counterclockwise path. The
// path must end where it starts, as no closing piece is added.
float SignedArea(const Path& path) {
    float area = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 from = path[i - 1].position;
        const Vec3 to = path[i].position;
        area += (from.x + to.x) / 2 * (to.y - from.y);
    }
    return area;
}

void Reverse(Path& path) {
    std::ranges::reverse(path);
    // `along` is left as it was, so it stays with its point.
    for (PathPoint& point : path) point.tangent = -point.tangent;
}

}  // namespace engine::shapes
