#pragma once

#include "engine/ui/box.h"
#include "engine/ui/canvas.h"

// What arranging, drawing and hit testing share as they walk down a canvas.
namespace engine {

/// RectOf, for a walker that already knows the parent's rectangle.
inline Rect RectOfChild(const Object& child, const Rect& parentRect) {
    const Box* box = child.Find<Box>();
    return box ? box->RectWithin(parentRect) : parentRect;
}

/// Whether a walk goes on into this child. A canvas inside another gets a walk of its own.
inline bool IsShownWithParent(const Object& child) {
    return child.IsActiveSelf() && !child.Find<Canvas>();
}

/// The object's canvas group, if that has any effect.
inline const CanvasGroup* GroupOn(const Object& object) {
    const CanvasGroup* group = object.Find<CanvasGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

/// Whether a switch is on in every canvas group on and above the object.
inline bool GroupsAllow(const Object& object, bool CanvasGroup::*which) {
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const CanvasGroup* group = GroupOn(*above); group && !(group->*which)) return false;
    }
    return true;
}

}  // namespace engine
