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

    /// Places everything on the canvas now. Every frame does so too before it is drawn, where anything has changed.
    void Arrange(Hidden hidden = Hidden::Skip);

    int order = 0;            ///< A higher one is drawn later and touched first.
    bool worldSpace = false;  ///< Stands in the world, in its object's xy plane, and takes no touches.
    /// What it shows fills the screen and lets nothing through, so while it is shown unfaded the world is not drawn.
    bool hidesWorld = false;

private:
    friend void ArrangeCanvases();

    void OnCreate() override;
    void OnEnable() override;

    const Canvas* Outer() const;
    /// Puts a canvas that fills the screen over it, at its scale.
    void PlaceOnScreen();
    /// Arranges it unless neither the screen, nor its own rectangle, nor anything noted on it has changed since it was
    /// last arranged so: the same objects in the same places would only be put where they are.
    void ArrangeIfChanged(bool screenChanged);

    Vec2 referenceSize{1080, 1920};
    RunningSet<Canvas>::Membership membership;
    Rect arrangedRect;  ///< Its own, when it was last arranged by the engine's step.
};

/// Fades, or switches the touches off for, all that lies on and below its object.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float alpha = 1;
    bool interactable = true;    ///< False disables the controls; they still catch touches.
    bool blocksRaycasts = true;  ///< False lets touches through.
};

/// FindAbove<Canvas>, quicker on an active object.
const Canvas* CanvasAbove(const Object& object);

/// The shown canvases, back to front. Valid until the next call.
std::span<Canvas* const> ShownCanvases();

/// Whether a shown canvas hides the world from the screen.
bool IsWorldHidden();

/// The engine's step that brings every shown canvas's controls and layout up to date.
void ArrangeCanvases();

}  // namespace engine
