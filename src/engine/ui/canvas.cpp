/*
 * Fits canvases to the screen, lays out what is on them and tells which are shown and in what
 * order. Each frame's work goes through ArrangeCanvases, which refreshes the controls of each
 * shown canvas and then walks the canvas only if something on it, its rectangle or the screen has
 * changed. Arrange does the same walk at once and unconditionally. A nested canvas takes its scale
 * from the outermost one, and the walk of the outer canvas stops at it, because it is arranged on
 * its own.
 */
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

/// What the engine's step keeps from one frame to the next.
struct ArrangementState {
    static constexpr std::size_t kControlsAtFirst = 64;

    ArrangementState() { controls.reserve(kControlsAtFirst); }

    // No real screen has this size, so the first step counts as a change.
    Vec2 screenSize{-1};
    Rect safeArea;
    /// The running controls that a walk of a canvas would reach, with that canvas.
    std::vector<std::pair<const Canvas*, Ref<Selectable>>> controls;
};

/// Controls take the look of their state; the engine's step has them do so apart from the walk.
enum class Controls { Refresh, Skip };

// Goes from the top down, because a child's rectangle depends on its parent's. An object's Layout
// runs last, when the anchors of its children have been followed and all below them is arranged.
void ArrangeBelow(Object& object, const Rect& rect, Hidden hidden, Controls controls) {
    if (controls == Controls::Refresh) {
        if (auto* control = object.Find<Selectable>(); control && control->IsRunning()) control->RefreshState();
    }
    for (Object* child : object.Children()) {
        if (hidden == Hidden::Skip && !child->IsActiveSelf()) continue;
        Box* box = child->Find<Box>();
        if (box) box->FollowAnchors(rect);
        if (!child->Find<Canvas>()) ArrangeBelow(*child, box ? box->RectWithin(rect) : rect, hidden, controls);
    }
    if (auto* layout = object.Find<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
}

/// Those a walk from a canvas reaches: the first control of its object, below no other canvas.
void CollectControls(std::vector<std::pair<const Canvas*, Ref<Selectable>>>& controls) {
    controls.clear();
    RunningSet<Selectable>::ForEach([&](Selectable& control) {
        // An object with several controls is listed once, under the one that Find returns, as in
        // ArrangeBelow.
        if (control.Owner().Find<Selectable>() != &control) return;
        if (const Canvas* canvas = CanvasAbove(control.Owner())) controls.emplace_back(canvas, control);
    });
}

}  // namespace

const Canvas* CanvasAbove(const Object& object) {
    if (!object.IsActive()) return object.FindAbove<Canvas>();
    for (const Object* above = &object; above; above = above->Parent()) {
        // The note only rules objects out cheaply; Find still decides. OnCreate makes the note
        // before it arranges anything.
        if (!ArrangementNotes::MayHoldCanvas(*above)) continue;
        if (const Canvas* canvas = above->Find<Canvas>()) return canvas;
    }
    return nullptr;
}

void Canvas::Describe(Fields<Canvas>& fields) {
    ENGINE_FIELDS(fields, order, worldSpace, hidesWorld, referenceSize);
    fields.ExecutionOrder(-1000);
}

void Canvas::OnCreate() {
    ArrangementNotes::NoteCanvas(Owner());
    // Hidden objects are placed too, so that they do not first need a walk after being shown.
    Arrange(Hidden::Include);
}

void Canvas::OnEnable() {
    membership.Join(*this);
    Arrange();
}

const Canvas* Canvas::Outer() const {
    return Owner().Parent() ? CanvasAbove(*Owner().Parent()) : nullptr;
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
    // The smaller ratio lets the whole reference size fit. For 1080 by 1920 on a screen of 1080 by
    // 2400 the ratios are 1 and 1.25, so the scale is 1 and ScreenRect is 480 units taller than
    // the reference. Taking at least one pixel keeps the scale above zero, as ScreenRect divides
    // by it.
    const Vec2 ratio = glm::max(RunHost().screen.Size(), 1.0f) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

Rect Canvas::ScreenRect() const {
    const Vec2 size = RunHost().screen.Size() / ScaleFactor();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

void Canvas::PlaceOnScreen() {
    if (!FillsScreen()) return;
    Object& root = Owner();
    const Vec3 center{RunHost().screen.Size() / 2.0f, 0};
    // Dividing by the parent's world scale cancels it, so a canvas unit comes to ScaleFactor
    // pixels under a scaled parent too.
    const Vec3 scale = ScaleFactor() / (root.Parent() ? root.Parent()->WorldScale() : Vec3(1));
    if (root.Position() != center) root.SetPosition(center);
    if (root.LocalScale() != scale) root.SetLocalScale(scale);
}

void Canvas::Arrange(Hidden hidden) {
    PlaceOnScreen();
    ArrangeBelow(Owner(), RectOf(Owner()), hidden, Controls::Refresh);
}

void Canvas::ArrangeIfChanged(bool screenChanged) {
    PlaceOnScreen();
    const Rect rect = RectOf(Owner());
    // Taken first: what the walk itself changes has it walk again next frame, until a walk changes nothing.
    const bool noted = ArrangementNotes::TakeChange(Owner());
    if (!noted && !screenChanged && rect == arrangedRect) return;
    arrangedRect = rect;
    // ArrangeCanvases has already refreshed the controls, which it does even for a canvas that is
    // not walked.
    ArrangeBelow(Owner(), rect, Hidden::Skip, Controls::Skip);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    ENGINE_FIELDS(fields, alpha, interactable, blocksRaycasts);
}

std::span<Canvas* const> ShownCanvases() {
    std::vector<Canvas*>& shown = RunSingleton<ShownCanvasList>().canvases;
    shown.clear();
    RunningSet<Canvas>::ForEach([&](Canvas& canvas) {
        // The upper bound puts a canvas after those of equal order, so ties keep the order in
        // which the running set visits them.
        if (canvas.IsShown()) shown.insert(std::ranges::upper_bound(shown, canvas.order, {}, &Canvas::order), &canvas);
    });
    return shown;
}

bool IsWorldHidden() {
    // One group below full alpha anywhere from the canvas's object upwards is enough for the world
    // to show through.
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
    ArrangementState& state = RunSingleton<ArrangementState>();
    const Screen& screen = RunHost().screen;
    bool screenChanged = std::exchange(state.screenSize, screen.Size()) != screen.Size();
    // Not joined to the line above with a short-circuiting "or": the safe area has to be stored
    // even when the size has changed, or the next frame would see a change again.
    screenChanged |= std::exchange(state.safeArea, screen.SafeArea()) != screen.SafeArea();

    const std::span<Canvas* const> shown = ShownCanvases();
    CollectControls(state.controls);
    for (Canvas* canvas : shown) {
        // Refreshing comes before arranging, so that a change of look is there for this frame's
        // walk. The control is tested again because an earlier refresh may have stopped or
        // destroyed it.
        for (const auto& [on, control] : state.controls) {
            if (on == canvas && control && control->IsRunning()) control->RefreshState();
        }
        canvas->ArrangeIfChanged(screenChanged);
    }
}

}  // namespace engine
