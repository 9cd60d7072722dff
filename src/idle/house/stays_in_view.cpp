/*
 * Keeps labels in the world and controls on the canvas from being covered or cut off.
 * KeepsViewClear gives the screen rectangle of a figure or control that must stay visible.
 * StaysInView and StaysOffFigures read those rectangles after each frame and move their own object
 * aside. Both go back to their home place before measuring, so shifts do not add up from frame to
 * frame and end when the obstacle is gone.
 */
#include "idle/house/stays_in_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/describe/fields.h"
#include "engine/host/host.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

Rect AroundPoints(std::span<const Vec2> points) {
    // Needs at least one point. The points may come in any order: (3, 1) and (1, 4) give a
    // rectangle at (1, 1), 2 wide and 3 high.
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    // Edges that just touch do not overlap, so a label moved right up to an obstacle counts as
    // clear of it.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

}  // namespace

void StaysInView::Describe(engine::Fields<StaysInView>& fields) {
    ENGINE_FIELDS(fields, size, margin);
}

void StaysInView::OnCreate() {
    home = Owner().LocalPosition();
    // Kept because a label that is left out has its scale set to 0, from which the old one could
    // not be recovered.
    homeScale = Owner().LocalScale();
}

Vec3 StaysInView::Home() const {
    const engine::Object* parent = Owner().Parent();
    return parent ? parent->ToWorld(home) : home;
}

void StaysInView::Show(bool on) {
    if (shown == on) return;
    shown = on;
    // The label is shrunk to nothing rather than hidden, so its object stays active.
    Owner().SetLocalScale(on ? homeScale : Vec3(0));
}

Rect StaysInView::ScreenRect() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    const Vec2 half = size * 0.5f;
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The index runs through the corners: 0 is low left, 1 low right, 2 high left and 3 high
        // right.
        const Vec3 local(i % 2 ? half.x : -half.x, i / 2 ? half.y : -half.y, 0);
        // As it is shown, also while it is left out.
        const Vec3 inParent = Owner().LocalPosition() + Owner().LocalRotation() * (local * homeScale);
        const engine::Object* parent = Owner().Parent();
        corners[i] = Vec2(camera->WorldToScreen(parent ? parent->ToWorld(inParent) : inParent));
    }
    return AroundPoints(corners);
}

void StaysInView::OnAfterFrame() {
    Owner().SetLocalPosition(home);
    Show(Place());
}

// Moves the label if needed and tells whether to show it. Where no useful place can be worked out,
// it stays at home and is shown.
bool StaysInView::Place() {
    // A screen that takes the picture for itself for a moment leaves out every label, not only those under it.
    bool underScreen = false;
    engine::RunningSet<KeepsViewClear>::ForEach(
        [&](const KeepsViewClear& clear) { underScreen = underScreen || (clear.HidesLabels() && clear.ScreenRect()); });
    if (underScreen) return false;

    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return true;
    const Vec3 middle = camera->WorldToScreen(Owner().Position());
    // A point at or behind the near plane has no usable place on the screen.
    if (middle.z <= camera->nearPlane) return true;

    const Vec2 screen = engine::RunHost().screen.Size();
    const Rect seen = ScreenRect();
    // A label larger than the screen cannot be helped, and one wholly outside it is not being looked at.
    if (seen.width + 2 * margin > screen.x || seen.height + 2 * margin > screen.y) return true;
    if (seen.x + seen.width < 0 || seen.x > screen.x || seen.y + seen.height < 0 || seen.y > screen.y) return true;

    // With a margin of 20, a label from -30 to 170 moves by 50. On a screen 1000 wide, one from
    // 900 to 1040 moves by -60. The size check above ensures that at most one of the two cases
    // holds on an axis.
    Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = seen.Min()[axis];
        const float high = seen.Max()[axis];
        if (low < margin) shift[axis] = margin - low;
        if (high > screen[axis] - margin) shift[axis] = screen[axis] - margin - high;
    }

    Vec2 lifted;  // above figures, which no limit holds
    // Obstacles are taken one after another, each against the place the label has reached by then,
    // so their order can affect the result.
    engine::RunningSet<KeepsViewClear>::ForEach([&](const KeepsViewClear& clear) {
        const std::optional<Rect> covered = clear.ScreenRect();
        if (!covered || clear.HidesLabels()) return;
        const Rect moved{seen.x + shift.x + lifted.x, seen.y + shift.y + lifted.y, seen.width, seen.height};
        const Rect avoided = Grown(*covered, margin);
        if (!Overlap(moved, avoided)) return;
        if (clear.LabelsGoAbove()) {
            // Only a figure behind the label is hidden by it.
            if (clear.Depth() <= middle.z) return;
            // Screen y grows upwards. If the grown figure ends at 180 and the label starts at 150,
            // the label rises by 30.
            lifted.y += avoided.y + avoided.height - moved.y;
        } else {
            // Off the control by the shortest way that keeps it on the screen: to either side, above or below.
            const std::array<Vec2, 4> ways{
                Vec2(avoided.x - moved.x - moved.width, 0), Vec2(avoided.x + avoided.width - moved.x, 0),
                Vec2(0, avoided.y + avoided.height - moved.y), Vec2(0, avoided.y - moved.y - moved.height)};
            // Going above is the fallback, even if it leaves the screen. Another way replaces it
            // if it is shorter and stays on the screen: with -20 to the left, 180 to the right,
            // 150 up and -90 down, the label goes left.
            Vec2 best = ways[2];
            for (const Vec2& way : ways) {
                const Vec2 low = moved.Min() + way;
                const Vec2 high = moved.Max() + way;
                // Half a pixel of tolerance lets a label that was just moved to the margin pass
                // despite rounding.
                const bool onScreen = low.x >= margin - 0.5f && low.y >= margin - 0.5f &&
                                      high.x <= screen.x - margin + 0.5f && high.y <= screen.y - margin + 0.5f;
                if (onScreen && glm::length(way) < glm::length(best)) best = way;
            }
            shift += best;
        }
    });
    // Slid further than half its size, it would stand by something else.
    if (std::abs(shift.x) > seen.width * 0.5f || std::abs(shift.y) > seen.height * 0.5f) return false;
    // Added after the limit check, so a tall figure may lift a label by more than half its height.
    shift += lifted;
    // Keeping the depth of the middle moves the label across the view and not towards or away from
    // the camera.
    if (shift != Vec2()) Owner().SetPosition(camera->ScreenToWorld({Vec2(middle) + shift, middle.z}));
    return true;
}

void KeepsViewClear::Describe(engine::Fields<KeepsViewClear>& fields) {
    ENGINE_FIELDS(fields, labelsAbove, hidesLabels, controlsAbove, boxCenter, boxSize);
}

float KeepsViewClear::Depth() const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldToScreen(Owner().ToWorld(boxCenter)).z : 0;
}

std::optional<Rect> KeepsViewClear::ScreenRect() const {
    // A box size marks a figure in the world, whose eight corners are projected. Without one, the
    // object is taken as a control on a canvas.
    if (boxSize != Vec3()) {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return std::nullopt;
        std::array<Vec2, 8> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Each bit of the index picks a side on one axis: 5 is binary 101 and gives (1, -1,
            // 1).
            const Vec3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            const Vec3 point = camera->WorldToScreen(Owner().ToWorld(boxCenter + boxSize * 0.5f * sign));
            // One corner at or behind the near plane spoils the whole outline, so the figure then
            // counts as covering nothing.
            if (point.z <= camera->nearPlane) return std::nullopt;
            corners[i] = Vec2(point);
        }
        return AroundPoints(corners);
    }
    const engine::Canvas* canvas = engine::CanvasAbove(Owner());
    if (!canvas || !canvas->IsShown() || !canvas->IsOnScreen()) return std::nullopt;
    const Rect local = engine::RectOf(Owner());
    // World positions on an on-screen canvas are used directly as screen pixels, which is why
    // other canvases are turned away above.
    const std::array<Vec2, 2> corners{Vec2(Owner().ToWorld({local.Min(), 0})), Vec2(Owner().ToWorld({local.Max(), 0}))};
    const Rect rect = AroundPoints(corners);
    // A control shrunk to nothing, as the ribbon is between its shows, covers nothing.
    if (rect.width < 1 || rect.height < 1) return std::nullopt;
    return rect;
}

void StaysOffFigures::Describe(engine::Fields<StaysOffFigures>& fields) {
    ENGINE_FIELDS(fields, margin);
}

void StaysOffFigures::OnCreate() {
    if (const auto* box = Owner().Find<engine::Box>()) home = box->Offset();
}

void StaysOffFigures::OnAfterFrame() {
    auto* box = Owner().Find<engine::Box>();
    if (!box) return;
    // Reset before measuring, or the last frame's rise would be part of the rectangle.
    box->SetOffset(home);
    const engine::Canvas* canvas = engine::CanvasAbove(Owner());
    const engine::Object* parent = Owner().Parent();
    if (!canvas || !canvas->IsShown() || !canvas->IsOnScreen() || !parent) return;
    const Rect local = engine::RectOf(Owner());
    const std::array<Vec2, 2> ends{Vec2(Owner().ToWorld({local.Min(), 0})), Vec2(Owner().ToWorld({local.Max(), 0}))};
    const Rect seen = AroundPoints(ends);

    float rise = 0;  // in screen pixels
    engine::RunningSet<KeepsViewClear>::ForEach([&](const KeepsViewClear& clear) {
        if (!clear.ControlsGoAbove()) return;
        const std::optional<Rect> covered = clear.ScreenRect();
        if (!covered) return;
        const Rect moved{seen.x, seen.y + rise, seen.width, seen.height};
        const Rect avoided = Grown(*covered, margin);
        // The rise can just grow, and later figures are tested against the control as already
        // raised. A control at 100 below a grown figure ending at 160 rises by 60.
        if (Overlap(moved, avoided)) rise += avoided.y + avoided.height - moved.y;
    });
    if (rise <= 0) return;
    const Vec2 middle = seen.Min() + Vec2(seen.width, seen.height) * 0.5f;
    // The offset is in the parent's units, not in pixels. Converting two points and taking their
    // difference removes the parent's origin and keeps its scale: under a parent scaled by 2, a
    // rise of 60 pixels becomes 30 units.
    const std::optional<Vec2> from = engine::ScreenToLocal(*parent, middle);
    const std::optional<Vec2> to = engine::ScreenToLocal(*parent, middle + Vec2(0, rise));
    // If either point cannot be converted, the control stays at its home offset.
    if (from && to) box->SetOffset(home + (*to - *from));
}
