#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine::shapes {

/// The choices that decide how many vertices a mesh gets. Its second shape repeats those of the first, so that the
/// vertices of the two match.
class Choices {
public:
    int Make(int wanted);
    void Replay();

private:
    std::vector<int> made;
    std::size_t next = 0;
    bool replaying = false;
};

/// How finely one shape is divided.
struct Fineness {
    /// Steps for an arc of a circle. Small circles get few.
    int Steps(float radius, float degrees = 360) const;
    bool Choose(bool wanted) const { return choices->Make(wanted) != 0; }

    Choices* choices = nullptr;
    float detail = 1;
    float scale = 1;  ///< Of the shape and the groups around it.
};

struct PathPoint {
    Vec3 position;
    Vec3 tangent;     ///< Of unit length.
    float along = 0;  ///< From 0 to 1 over the points that were given.
};

/// A line with its directions. A corner is two points in one place, and a closed path ends where it starts. A flat one
/// lies in the x-y plane, with the outside on the right of one who walks it.
using Path = std::vector<PathPoint>;

struct PathStyle {
    bool smooth = false;  ///< Curves through the points; one that is given twice is a corner.
    bool closed = false;
};

Path PathThrough(std::span<const Vec3> points, PathStyle style, const Fineness& fineness);

/// Adds part of an ellipse, with angles counted from +x towards +y.
void AddArc(Path& path, Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps);
void AddLine(Path& path, Vec2 from, Vec2 to);

/// Positive when the outside of a closed path, or of an open one closed through the y axis, is on the right.
float SignedArea(const Path& path);
void Reverse(Path& path);

}  // namespace engine::shapes
