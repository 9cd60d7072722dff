#include "idle/house/stays_in_view.h"

#include <algorithm>
#include <array>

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
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const Rect& a, const Rect& b) {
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
}

Rect StaysInView::ScreenRect() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    const Vec2 half = size * 0.5f;
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 local(i % 2 ? half.x : -half.x, i / 2 ? half.y : -half.y, 0);
        corners[i] = Vec2(camera->WorldToScreen(Owner().ToWorld(local)));
    }
    return AroundPoints(corners);
}

void StaysInView::OnAfterFrame() {
    Owner().SetLocalPosition(home);
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const Vec3 middle = camera->WorldToScreen(Owner().Position());
    if (middle.z <= camera->nearPlane) return;

    const Vec2 screen = engine::RunHost().screen.Size();
    const Rect seen = ScreenRect();
    // A label larger than the screen cannot be helped, and one wholly outside it is not being looked at.
    if (seen.width + 2 * margin > screen.x || seen.height + 2 * margin > screen.y) return;
    if (seen.x + seen.width < 0 || seen.x > screen.x || seen.y + seen.height < 0 || seen.y > screen.y) return;

    Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = seen.Min()[axis];
        const float high = seen.Max()[axis];
        if (low < margin) shift[axis] = margin - low;
        if (high > screen[axis] - margin) shift[axis] = screen[axis] - margin - high;
    }

    engine::RunningSet<KeepsViewClear>::ForEach([&](const KeepsViewClear& control) {
        const std::optional<Rect> covered = control.ScreenRect();
        if (!covered) return;
        const Rect moved{seen.x + shift.x, seen.y + shift.y, seen.width, seen.height};
        const Rect avoided = Grown(*covered, margin);
        if (!Overlap(moved, avoided)) return;
        // Away from the control: above one that lies lower, below one that lies higher.
        if (avoided.Center().y <= moved.Center().y) {
            shift.y += avoided.y + avoided.height - moved.y;
        } else {
            shift.y -= moved.y + moved.height - avoided.y;
        }
    });
    if (shift == Vec2()) return;

    const Vec3 there = camera->ScreenToWorld({Vec2(middle) + shift, middle.z});
    Owner().SetPosition(there);
}

void KeepsViewClear::Describe(engine::Fields<KeepsViewClear>& /*fields*/) {}

std::optional<Rect> KeepsViewClear::ScreenRect() const {
    const engine::Canvas* canvas = engine::CanvasAbove(Owner());
    if (!canvas || !canvas->IsShown() || !canvas->IsOnScreen()) return std::nullopt;
    const Rect local = engine::RectOf(Owner());
    const std::array<Vec2, 2> corners{Vec2(Owner().ToWorld({local.Min(), 0})), Vec2(Owner().ToWorld({local.Max(), 0}))};
    return AroundPoints(corners);
}
