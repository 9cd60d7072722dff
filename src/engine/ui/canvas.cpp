#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/host/host.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/walk.h"

namespace engine {
namespace {

struct ShownCanvasList {
    std::vector<Canvas*> canvases;
};

void ArrangeBelow(Object& object, const Rect& rect, Hidden hidden) {
    if (auto* control = object.Find<Selectable>(); control && control->IsRunning()) control->RefreshState();
    for (Object* child : object.Children()) {
        if (hidden == Hidden::Skip && !child->IsActiveSelf()) continue;
        Box* box = child->Find<Box>();
        if (box) box->FollowAnchors(rect);
        if (!child->Find<Canvas>()) ArrangeBelow(*child, box ? box->RectWithin(rect) : rect, hidden);
    }
    if (auto* layout = object.Find<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    ENGINE_FIELDS(fields, order, worldSpace, hidesWorld, referenceSize);
    fields.ExecutionOrder(-1000);
}

void Canvas::OnCreate() {
    Arrange(Hidden::Include);
}

void Canvas::OnEnable() {
    membership.Join(*this);
    Arrange();
}

const Canvas* Canvas::Outer() const {
    return Owner().Parent() ? Owner().Parent()->FindAbove<Canvas>() : nullptr;
}

bool Canvas::IsShown() const {
    return IsRunning() && (!Outer() || Outer()->IsShown());
}

bool Canvas::IsOnScreen() const {
    return Outer() ? Outer()->IsOnScreen() : !worldSpace;
}

bool Canvas::FillsScreen() const {
    return !worldSpace && !Outer();
}

float Canvas::ScaleFactor() const {
    if (const Canvas* outer = Outer()) return outer->ScaleFactor();
    const Vec2 ratio = glm::max(RunHost().screen.Size(), 1.0f) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

Rect Canvas::ScreenRect() const {
    const Vec2 size = RunHost().screen.Size() / ScaleFactor();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

void Canvas::Arrange(Hidden hidden) {
    Object& root = Owner();
    if (FillsScreen()) {
        const Vec3 center{RunHost().screen.Size() / 2.0f, 0};
        const Vec3 scale = ScaleFactor() / (root.Parent() ? root.Parent()->WorldScale() : Vec3(1));
        if (root.Position() != center) root.SetPosition(center);
        if (root.LocalScale() != scale) root.SetLocalScale(scale);
    }
    ArrangeBelow(root, RectOf(root), hidden);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    ENGINE_FIELDS(fields, alpha, interactable, blocksRaycasts);
}

std::span<Canvas* const> ShownCanvases() {
    std::vector<Canvas*>& shown = RunSingleton<ShownCanvasList>().canvases;
    shown.clear();
    RunningSet<Canvas>::ForEach([&](Canvas& canvas) {
        if (canvas.IsShown()) shown.insert(std::ranges::upper_bound(shown, canvas.order, {}, &Canvas::order), &canvas);
    });
    return shown;
}

bool IsWorldHidden() {
    const auto isFaded = [](const Object& object) {
        for (const Object* above = &object; above; above = above->Parent()) {
            if (const CanvasGroup* group = GroupOn(*above); group && group->alpha < 1) return true;
        }
        return false;
    };
    return std::ranges::any_of(ShownCanvases(), [&](const Canvas* canvas) {
        return canvas->hidesWorld && canvas->IsOnScreen() && !isFaded(canvas->Owner());
    });
}

void ArrangeCanvases() {
    for (Canvas* canvas : ShownCanvases()) canvas->Arrange();
}

}  // namespace engine
