/*
 * Presents a path fitted in the object's own space as if it lay in the world. Edits store local
 * points and mark the path stale, and the next query that needs it refits it. Results then pass
 * through the owner's transform, so moving the object needs no refit.
 */
#include "engine/spline/spline.h"

#include "engine/describe/fields.h"

namespace engine {

void Spline::Describe(Fields<Spline>& fields) {
    ENGINE_FIELDS(fields, points);
}

SplineSample Spline::Evaluate(double percent) const {
    const SplineSample local = LocalPath().At(percent);
    const Quat turn = Owner().Rotation();
    return {Owner().ToWorld(local.position), turn * local.forward, turn * local.right, turn * local.up, local.percent};
}

float Spline::Length(double from, double to) const {
    const double share = std::abs(Clamp(to, 0, 1) - Clamp(from, 0, 1));
    return static_cast<float>(share * LocalPath().Length() * std::abs(Owner().WorldScale().z));
}

double Spline::Travel(double from, float distance) const {
    const double end = distance < 0 ? 0 : 1;
    // Catches a path of no length too, so the division below never meets zero. On a path 8 long, 2
    // units from 0.25 add 2 / 8 and give 0.5.
    if (std::abs(distance) >= Length(from, end)) return end;
    return Clamp(from, 0, 1) + static_cast<double>(distance) / Length();
}

SplineSample Spline::Project(Vec3 point) const {
    return Evaluate(LocalPath().NearestPercent(Owner().ToLocal(point)));
}

Vec3 Spline::Point(int index) const {
    return Owner().ToWorld(points.at(index));
}

void Spline::SetPoint(int index, Vec3 position) {
    // Only the index one past the last grows the list; at throws for any further out.
    if (index == PointCount()) points.emplace_back();
    points.at(index) = Owner().ToLocal(position);
    MarkEdited();
}

void Spline::SetPoints(std::span<const Vec3> positions) {
    points.clear();
    for (const Vec3& position : positions) points.push_back(Owner().ToLocal(position));
    MarkEdited();
}

const SplinePath& Spline::LocalPath() const {
    if (std::exchange(pathIsStale, false)) path.Fit(points);
    return path;
}

void Spline::MarkEdited() {
    pathIsStale = true;
    Changed.Raise();
}

}  // namespace engine
