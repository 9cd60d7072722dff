/*
 * Works out the rectangle of a UI object from its parent's and keeps the object in place as its
 * anchors move. Content or SetAnchors gives the anchors as fractions of the parent; AnchorRect
 * turns them into units, RectWithin adds the size, and FollowAnchors moves the object. The local
 * position is the sum of followedAnchor and the offset, so the two must change together. The free
 * functions at the end answer the same questions for objects without a Box and convert screen
 * points.
 */
#include "engine/ui/box.h"

#include "engine/content/content_value.h"
#include "engine/host/host.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Row by row from the lower left.
ENGINE_ENUM(Corner, bottomLeft, bottom, bottomRight, left, center, right, topLeft, top, topRight);
ENGINE_ENUM(Stretch, both, x, y);

/// A name, or fractions.
Vec2 ReadPoint(const ContentValue& value) {
    if (!value.IsText()) return value.As<Vec2>();
    // The integer division picks the row: right is index 5, so column 2 and row 1, which gives (1,
    // 0.5).
    const int index = static_cast<int>(value.As<Corner>());
    return Vec2(index % 3, index / 3) * 0.5f;
}

Rect WithinSafeArea(const Rect& rect, float pixelsPerUnit) {
    const Screen& screen = RunHost().screen;
    // At 2 pixels per unit, a safe area that starts 100 pixels up and is 200 pixels shorter than
    // the screen raises the lower edge by 50 units and takes 100 off the height.
    const Vec2 inset = screen.SafeArea().Min() / pixelsPerUnit;
    const Vec2 loss = (screen.Size() - screen.SafeArea().Size()) / pixelsPerUnit;
    return {rect.x + inset.x, rect.y + inset.y, rect.width - loss.x, rect.height - loss.y};
}

}  // namespace

void Box::Describe(Fields<Box>& fields) {
    ENGINE_FIELDS(fields, anchorMin, anchorMax, pivot, size, safeArea, ignoreLayout, shift, followedAnchor);
    fields.ReadWith(&Box::Read);
    fields.ExecutionOrder(-900);
}

void Box::Read(Box& box, const ContentValue& value) {
    // A bare value, not an object, is the size alone.
    if (!value.IsObject()) return value.ReadInto(box.size);

    value.ReadFields(box, {"anchor", "pivot", "stretch", "margin"});
    if (const auto anchor = value.Find("anchor")) box.anchorMin = box.anchorMax = ReadPoint(*anchor);
    if (const auto pivot = value.Find("pivot")) box.pivot = ReadPoint(*pivot);

    const auto stretch = value.Find("stretch");
    const auto margin = value.Find("margin");
    if (!stretch && !margin) return;
    const Stretch axes = stretch ? stretch->As<Stretch>() : Stretch::both;
    const Vec4 margins = margin ? margin->As<Vec4>() : Vec4(0);
    // Stretched axes override the anchor read above, and the pivot must be known by now. With x
    // margins of 10 and 30 and a pivot of 0.5, size is -40 and shift -10: in a parent 200 wide the
    // box is 160 wide and leaves 10 and 30 free.
    for (int axis : {0, 1}) {
        if (axes == (axis == 0 ? Stretch::y : Stretch::x)) continue;
        box.anchorMin[axis] = 0;
        box.anchorMax[axis] = 1;
        box.size[axis] = -margins[axis] - margins[axis + 2];
        box.shift[axis] = margins[axis] + box.size[axis] * box.pivot[axis];
    }
}

void Box::OnCreate() {
    FollowAnchors(ParentRect());
}

Vec2 Box::Size() const {
    return LocalRect().Size();
}

void Box::SetSize(Vec2 newSize) {
    // The stored size is what the anchors do not already span: 150 wanted between anchors 200
    // apart is kept as -50.
    const Vec2 wanted = newSize - AnchorRect(ParentRect()).Size();
    if (std::exchange(size, wanted) != wanted) ArrangementNotes::Changed(Owner());
}

Rect Box::LocalRect() const {
    // Anchors that coincide span nothing whatever the parent's size, so the walk up to it can be
    // spared.
    return RectWithin(anchorMin == anchorMax ? Rect{} : ParentRect());
}

Vec2 Box::Offset() const {
    return Vec2(Owner().LocalPosition()) - followedAnchor;
}

void Box::SetOffset(Vec2 offset) {
    Owner().SetLocalPosition({followedAnchor + offset, Owner().LocalPosition().z});
}

void Box::SetAnchors(Vec2 min, Vec2 max) {
    // Noted here as well as in FollowAnchors, which returns early if the anchor point stays put.
    // Going from the middle to a full stretch with a central pivot changes only the size.
    if (anchorMin != min || anchorMax != max) ArrangementNotes::Changed(Owner());
    anchorMin = min;
    anchorMax = max;
    FollowAnchors(ParentRect());
}

Rect Box::RectWithin(const Rect& parentRect) const {
    const Vec2 fullSize = glm::max(AnchorRect(parentRect).Size() + size, 0.0f);
    return {-pivot.x * fullSize.x, -pivot.y * fullSize.y, fullSize.x, fullSize.y};
}

void Box::FollowAnchors(const Rect& parentRect) {
    const Rect anchors = AnchorRect(parentRect);
    const Vec2 anchor = anchors.Min() + anchors.Size() * pivot + shift;
    if (anchor == followedAnchor) return;
    ArrangementNotes::Changed(Owner());
    // Read before followedAnchor changes, since Offset subtracts it. An object at 60 with its
    // anchor at 50 has an offset of 10, and goes to 90 when the anchor moves to 80.
    const Vec2 offset = Offset();
    followedAnchor = anchor;
    SetOffset(offset);
}

Rect Box::AnchorRect(const Rect& parentRect) const {
    const Canvas* canvas = safeArea ? Owner().FindAbove<Canvas>() : nullptr;
    const Rect area = canvas ? WithinSafeArea(parentRect, canvas->ScaleFactor()) : parentRect;
    const Vec2 corner = area.Min() + area.Size() * anchorMin;
    const Vec2 span = area.Size() * (anchorMax - anchorMin);
    return {corner.x, corner.y, span.x, span.y};
}

Rect Box::ParentRect() const {
    return Owner().Parent() ? RectOf(*Owner().Parent()) : Rect{};
}

Rect RectOf(const Object& object) {
    // The screen decides before any Box on the same object; a nested or world canvas falls through
    // to its Box or its parent.
    if (const Canvas* canvas = object.Find<Canvas>(); canvas && canvas->FillsScreen()) return canvas->ScreenRect();
    if (const Box* box = object.Find<Box>()) return box->LocalRect();
    return object.Parent() ? RectOf(*object.Parent()) : Rect{};
}

Vec2 ScreenCenterOf(const Object& object) {
    return object.ToWorld({RectOf(object).Center(), 0});
}

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint) {
    const Mat4& world = object.WorldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // A determinant that is zero, subnormal, infinite or not a number has no usable inverse.
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    return glm::inverse(axes) * (screenPoint - Vec2(world[3]));
}

bool ContainsScreenPoint(const Object& object, Vec2 screenPoint) {
    const std::optional<Vec2> local = ScreenToLocal(object, screenPoint);
    return local && RectOf(object).Contains(*local);
}

}  // namespace engine
