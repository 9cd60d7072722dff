#pragma once

#include <optional>
#include "engine/scene/component.h"

#include "engine/scene/running_set.h"

/// Keeps a flat label in the world readable whole: where the picture would cut it at an edge, or where a control on
/// the screen would cover it, the label slides just far enough inwards, or off the control, and back when it can.
class StaysInView : public engine::Component {
public:
    static void Describe(engine::Fields<StaysInView>& fields);

    /// The label's own rectangle on the screen, in pixels, as it stands now.
    engine::Rect ScreenRect() const;

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    engine::Vec2 size{1};  ///< The label's width and height, around its origin in its xy plane.
    float margin = 8;      ///< Pixels kept free at the screen's edges and around a control.

    engine::Vec3 home;  ///< Its local position, where nothing is in the way.
};

/// A control on the screen that labels in the world stay clear of while it is shown.
class KeepsViewClear : public engine::Component {
public:
    static void Describe(engine::Fields<KeepsViewClear>& fields);

    /// In screen pixels; nothing while its screen is hidden.
    std::optional<engine::Rect> ScreenRect() const;

private:
    void OnEnable() override { membership.Join(*this); }

    engine::RunningSet<KeepsViewClear>::Membership membership;
};
