#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/spline/spline_path.h"

namespace engine {

/// A smooth path through control points, which moves with its object. All of it is in world space, and a percent (0 to
/// 1) is proportional to length. Edits show at once. The object's scale must be uniform.
class Spline : public Component {
public:
    static void Describe(Fields<Spline>& fields);

    /// A control point was edited. Moving the object does not count.
    Event<> Changed;

    /// The percent is clamped.
    SplineSample Evaluate(double percent) const;
    Vec3 PositionAt(double percent) const { return Evaluate(percent).position; }
    /// Of the stretch between two percents, in either order.
    float Length(double from = 0, double to = 1) const;
    /// The percent reached after a distance (backwards when negative). It stops at exactly 0 or 1.
    double Travel(double from, float distance) const;
    /// The sample nearest to a point.
    SplineSample Project(Vec3 point) const;

    int PointCount() const { return static_cast<int>(points.size()); }
    Vec3 Point(int index) const;
    Vec3 LastPoint() const { return Point(PointCount() - 1); }
    /// An index one past the last adds a point.
    void SetPoint(int index, Vec3 position);
    void SetPoints(std::span<const Vec3> positions);

    /// The path in its object's own space.
    const SplinePath& LocalPath() const;

private:
    /// Fits the path as the level is built, so that its first use mid-run asks nothing of the heap.
    void OnCreate() override { LocalPath(); }
    void MarkEdited();

    std::vector<Vec3> points;  ///< Local.

    mutable SplinePath path;
    mutable bool pathIsStale = true;
};

}  // namespace engine
