#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The rectangle of a UI object, in canvas units. The object's origin is the box's pivot. The box hangs from anchors
/// in its parent's rectangle and follows them when they move; apart from that the object is moved like any other.
class Box : public Component {
public:
    static void Describe(Fields<Box>& fields);

    Vec2 Size() const;
    void SetSize(Vec2 newSize);
    /// Around the object's origin.
    Rect LocalRect() const;
    Vec2 Pivot() const { return pivot; }

    /// From the anchor to the pivot. In content this is the object's "at".
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    /// Fractions of the parent's rectangle, from its lower left. The offset is kept.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }

    /// The box's rectangle within that of its parent.
    Rect RectWithin(const Rect& parentRect) const;
    /// Moves the object by as much as its anchor has moved.
    void FollowAnchors(const Rect& parentRect);

    bool ignoreLayout = false;  ///< A Layout on the parent leaves it alone.

private:
    static void Read(Box& box, const ContentValue& value);
    void OnCreate() override;

    Rect AnchorRect(const Rect& parentRect) const;
    Rect ParentRect() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{100};         ///< Added to the distance between the anchors.
    bool safeArea = false;  ///< The anchors lie in the part of the parent that no notch covers.
    Vec2 shift;             ///< From the anchor to the pivot at no offset: what uneven margins come to.
    Vec2 followedAnchor;    ///< The part of the object's local position that is due to the anchors.
};

/// The rectangle of any UI object, around its origin. One without a Box has that of its parent.
Rect RectOf(const Object& object);
/// The middle of that rectangle in the world: on a screen canvas, in screen pixels.
Vec2 ScreenCenterOf(const Object& object);
/// A screen point in the object's own units; nothing when the object is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint);
bool ContainsScreenPoint(const Object& object, Vec2 screenPoint);

}  // namespace engine
