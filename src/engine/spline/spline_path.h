#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// A place on a path, with the way the path runs there. It never rolls.
struct SplineSample {
    Vec3 position;
    Vec3 forward = kForward;
    Vec3 right = kRight;
    Vec3 up = kUp;
    double percent = 0;

    Quat Rotation() const { return LookRotation(forward, up); }
};

/// The geometry of a spline: cubic pieces through points, measured so that a percent is proportional to length. It
/// starts towards its second point, ends coming from its last but one, and keeps level between points of equal height.
class SplinePath {
public:
    /// Allocates only for more points than it had before.
    void Fit(std::span<const Vec3> controlPoints);

    std::span<const Vec3> Points() const { return points; }
    float Length() const { return distances.empty() ? 0 : distances.back(); }
    SplineSample At(double percent) const;
    double NearestPercent(Vec3 point) const;

private:
    /// A piece is its chord, bowed by how far the directions at its ends depart from that.
    struct PieceShape {
        Vec3 chord;
        Vec3 startBow;
        Vec3 endBow;
    };

    PieceShape ShapeOf(std::size_t piece) const;
    /// `place` counts pieces: 1.5 is the middle of the second.
    Vec3 PositionAt(float place) const;
    Vec3 DirectionAt(float place) const;
    std::size_t PieceAt(float place) const;

    std::vector<Vec3> points;
    std::vector<Vec3> directions;  ///< At each point.
    std::vector<float> distances;  ///< From the start, at even steps of each piece.
};

}  // namespace engine
