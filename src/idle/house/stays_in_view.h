#pragma once

#include <optional>
#include "engine/scene/component.h"

#include "engine/scene/running_set.h"

/// Keeps a flat label in the world readable whole: where the picture would cut it at an edge, or where a control on
/// the screen would cover it, the label slides just far enough inwards, or off the control, and back when it can. It
/// slides no further than half its own size, so that it stays by what it labels: a label that would have to go further
/// is not shown until it can stand there again.
class StaysInView : public engine::Component {
public:
    static void Describe(engine::Fields<StaysInView>& fields);

    /// The label's own rectangle on the screen, in pixels, as it stands now.
    engine::Rect ScreenRect() const;

    /// Where it stands while nothing is in the way.
    engine::Vec3 Home() const;

    /// False while the label is left out.
    bool IsShown() const { return shown; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    /// Slides it where it is seen whole; false where it would have to go too far.
    bool Place();
    void Show(bool on);

    engine::Vec2 size{1};  ///< The label's width and height, around its origin in its xy plane.
    float margin = 8;      ///< Pixels kept free at the screen's edges and around a control.

    engine::Vec3 home;       ///< Its local position, where nothing is in the way.
    engine::Vec3 homeScale;  ///< Its local scale while it is shown.
    bool shown = true;
};

/// Something on the screen that labels in the world stay clear of while it is shown: a control, or a figure in the
/// world with its `box`.
class KeepsViewClear : public engine::Component {
public:
    static void Describe(engine::Fields<KeepsViewClear>& fields);

    /// In screen pixels; nothing while its screen is hidden or it is behind the camera.
    std::optional<engine::Rect> ScreenRect() const;

    /// How far its middle is from the camera, along the view.
    float Depth() const;

    /// A label goes above it however far that is, as above a figure standing behind the label.
    bool LabelsGoAbove() const { return labelsAbove; }
    /// No label is shown while it shows, as while a screen covers the picture or greets the player.
    bool HidesLabels() const { return hidesLabels; }
    /// A figure that controls with `StaysOffFigures` rise above rather than cover.
    bool ControlsGoAbove() const { return controlsAbove; }

private:
    void OnEnable() override { membership.Join(*this); }

    bool labelsAbove = false;
    bool hidesLabels = false;
    bool controlsAbove = false;
    engine::Vec3 boxCenter;  ///< For a figure in the world: its box, around its origin.
    engine::Vec3 boxSize;

    engine::RunningSet<KeepsViewClear>::Membership membership;
};

/// A control that rises above a figure in the world whose `KeepsViewClear` has `controlsAbove`, while it would cover
/// it, and goes back down when it can. It moves by its `Box` offset, so it stays on its anchor.
class StaysOffFigures : public engine::Component {
public:
    static void Describe(engine::Fields<StaysOffFigures>& fields);

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    float margin = 16;  ///< Pixels kept free between the control and the figure.

    engine::Vec2 home;  ///< Its offset while nothing is in the way.
};
