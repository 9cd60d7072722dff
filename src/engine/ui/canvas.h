#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/scene/running_set.h"

namespace engine {

/// The root of a screen. It covers the play area and is scaled so that the reference size always fits, so the world
/// position of what lies on it is in screen pixels. Disabling it hides it while its objects stay active.
///
/// A canvas inside another keeps its own Box and only changes the order in which it is drawn.
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    /// Running, as are the canvases around it.
    bool IsShown() const;
    /// Whether the outermost canvas covers the screen rather than standing in the world.
    bool IsOnScreen() const;
    /// Whether this canvas itself takes its place and size from the screen.
    bool FillsScreen() const;
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    Rect ScreenRect() const;

    /// Places everything on the canvas now. Every frame does so too, before it is drawn.
    void Arrange(Hidden hidden = Hidden::Skip);

    int order = 0;            ///< A higher one is drawn later and touched first.
    bool worldSpace = false;  ///< Stands in the world, in its object's xy plane, and takes no touches.
    /// What it shows fills the screen and lets nothing through, so while it is shown unfaded the world is not drawn.
    bool hidesWorld = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    const Canvas* Outer() const;

    Vec2 referenceSize{1080, 1920};
    RunningSet<Canvas>::Membership membership;
};

/// Fades, or switches the touches off for, all that lies on and below its object.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float alpha = 1;
    bool interactable = true;    ///< False disables the controls; they still catch touches.
    bool blocksRaycasts = true;  ///< False lets touches through.
};

/// The shown canvases, back to front. Valid until the next call.
std::span<Canvas* const> ShownCanvases();

/// Whether a shown canvas hides the world from the screen.
bool IsWorldHidden();

/// The engine's step that arranges every shown canvas.
void ArrangeCanvases();

}  // namespace engine
