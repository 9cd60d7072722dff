/*
 * Runs a smooth curve through control points and lets it be read by share of length. Fit first
 * settles a direction at each point, then walks the curve in short steps to fill a table of
 * distances. At searches that table to turn a percent into a place, a piece's index plus the
 * fraction within it, while NearestPercent goes the other way, from a position to a percent.
 */
#include "engine/spline/spline_path.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int kStepsPerPiece = 16;

float PlaceOfStep(std::size_t step) {
    return static_cast<float>(step) / kStepsPerPiece;
}

/// Halfway between the ways in and out. It is level at a crest, in a dip and next to a level piece, so that a road
/// never overshoots the heights it was given.
Vec3 DirectionThrough(Vec3 in, Vec3 out) {
    // A zero vector stands for a missing neighbour, so an end point takes the slope of its only
    // piece.
    const bool isEnd = in == Vec3() || out == Vec3();
    const Vec3 sum = in + out;
    // With a way in of (0, 0.6, 0.8) and a level way out of (0, 0, 1), the product of heights is
    // 0, so the sum is levelled and gives (0, 0, 1).
    return Normalized(isEnd || in.y * out.y > 0 ? sum : Flat(sum));
}

}  // namespace

void SplinePath::Fit(std::span<const Vec3> controlPoints) {
    points.assign(controlPoints.begin(), controlPoints.end());
    directions.clear();
    distances.clear();
    if (points.size() < 2) return;

    const std::size_t last = points.size() - 1;
    directions.reserve(points.size());
    distances.reserve(last * kStepsPerPiece + 1);
    // All directions must be in place before the walk below, since a piece's shape reads those at
    // both its ends.
    for (std::size_t i = 0; i <= last; ++i) {
        directions.push_back(DirectionThrough(i > 0 ? Normalized(points[i] - points[i - 1]) : Vec3(),
                                              i < last ? Normalized(points[i + 1] - points[i]) : Vec3()));
    }

    double distance = 0;
    Vec3 previous = points.front();
    for (std::size_t step = 0; step <= last * kStepsPerPiece; ++step) {
        const Vec3 position = PositionAt(PlaceOfStep(step));
        // Summed as a double, so that many small steps don't pile up rounding. The first step adds
        // 0, which makes the table start at 0.
        distance += glm::distance(std::exchange(previous, position), position);
        distances.push_back(static_cast<float>(distance));
    }
}

SplineSample SplinePath::At(double percent) const {
    SplineSample sample{.percent = Clamp(percent, 0, 1)};
    if (Length() <= 0) {
        if (!points.empty()) sample.position = points.front();
        return sample;
    }

    const auto distance = static_cast<float>(sample.percent * Length());
    // Leaving the first and last entries out of the search keeps a valid entry on either side,
    // even at percent 0 or 1. On a single straight piece 16 long, distance 4.5 finds entry 5, so
    // step is 4 and place is 4.5 / 16.
    const auto after = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto step = static_cast<std::size_t>(after - distances.begin()) - 1;
    const float place = PlaceOfStep(step) + InverseLerp(distances[step], *after, distance) / kStepsPerPiece;

    sample.position = PositionAt(place);
    if (const Vec3 forward = DirectionAt(place); forward != Vec3()) sample.forward = forward;
    // A path that runs straight up or down has no cross product with kUp, so the sample keeps its
    // default right.
    if (const Vec3 right = Normalized(glm::cross(kUp, sample.forward)); right != Vec3()) sample.right = right;
    sample.up = glm::cross(sample.forward, sample.right);
    return sample;
}

double SplinePath::NearestPercent(Vec3 point) const {
    if (Length() <= 0) return 0;

    float nearest = std::numeric_limits<float>::max();
    float distanceOfNearest = 0;
    Vec3 start = points.front();
    for (std::size_t step = 1; step < distances.size(); ++step) {
        const Vec3 chord = PositionAt(PlaceOfStep(step)) - start;
        // The share of the chord at which the point's perpendicular meets it. Chords stand in for
        // the curve here, so the result is close rather than exact.
        const float along = InverseLerp(0, glm::dot(chord, chord), glm::dot(point - start, chord));
        if (const float gap = glm::distance(point, start + chord * along); gap < nearest) {
            nearest = gap;
            distanceOfNearest = Lerp(distances[step - 1], distances[step], along);
        }
        start += chord;
    }
    return distanceOfNearest / Length();
}

std::size_t SplinePath::PieceAt(float place) const {
    // The very end belongs to the last piece: with three points, place 2 gives piece 1 and a
    // fraction of 1 instead of a piece that doesn't exist.
    return std::min(static_cast<std::size_t>(place), points.size() - 2);
}

Vec3 SplinePath::PositionAt(float place) const {
    const std::size_t piece = PieceAt(place);
    const float t = place - static_cast<float>(piece);
    const auto [chord, startBow, endBow] = ShapeOf(piece);
    // The bows fade out at both ends, so the curve meets its control points exactly. Halfway it is
    // off the chord's middle by (startBow - endBow) / 8.
    return points[piece] + chord * t + (startBow * (1 - t) - endBow * t) * (t * (1 - t));
}

Vec3 SplinePath::DirectionAt(float place) const {
    const std::size_t piece = PieceAt(place);
    const float t = place - static_cast<float>(piece);
    const auto [chord, startBow, endBow] = ShapeOf(piece);
    // The derivative of PositionAt by t, so the two must change together. At t = 0 it is chord +
    // startBow, at t = 1 chord + endBow.
    return Normalized(chord + startBow * ((1 - t) * (1 - 3 * t)) + endBow * (t * (3 * t - 2)));
}

SplinePath::PieceShape SplinePath::ShapeOf(std::size_t piece) const {
    const Vec3 chord = points[piece + 1] - points[piece];
    const float length = glm::length(chord);
    // A bow is what the point's direction, scaled to the chord's length, adds to the chord.
    // Neighbouring pieces share that direction, so they join without a kink.
    return {chord, directions[piece] * length - chord, directions[piece + 1] * length - chord};
}

}  // namespace engine
