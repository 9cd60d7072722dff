#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Vornic::UI::Widgets {

/// A pointing hand, with a ring that stays under its fingertip.
class TutorialHand : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialHand>& fields);

protected:
    engine::Object& Hand() const { return handImage->Owner(); }
    engine::Object& Ring() const { return tapImage->Owner(); }

    engine::Ref<engine::Image> handImage;
    engine::Ref<engine::Image> tapImage;

private:
    void OnAfterFrame() override { Ring().SetLocalPosition(Hand().LocalPosition()); }
};

/// A hand that repeats one gesture for as long as it is enabled.
class TutorialGesture : public TutorialHand {
protected:
    /// Takes the starting pose and appends the gesture's steps.
    virtual void BuildGesture(engine::Tween sequence) = 0;

    void AppendRingReset(engine::Tween sequence, float scale) const;
    /// Shrinks the hand and shows the ring, or the other way round.
    void AppendPress(engine::Tween sequence, float seconds) const;
    void AppendLift(engine::Tween sequence, float seconds) const;
    /// For a gesture that carries the hand away: it comes back into sight at the origin.
    void AppendFreshHand(engine::Tween sequence) const;

private:
    void OnEnable() override;
    void OnDisable() override { _tutorialSequence.Kill(); }

    engine::Tween _tutorialSequence;
};

class TutorialTapWidget : public TutorialGesture {
public:
    static void Describe(engine::Fields<TutorialTapWidget>& fields);

private:
    void BuildGesture(engine::Tween sequence) override;

    float pauseTime = 1.5f;
    float animationTime = 0.5f;
};

class TutorialHoldWidget : public TutorialGesture {
public:
    static void Describe(engine::Fields<TutorialHoldWidget>& fields);

private:
    void BuildGesture(engine::Tween sequence) override;

    float pauseTime = 1.5f;
    float tapAnimationTime = 0.25f;
    float holdAnimationTime = 2;
};

class TutorialSwipeWidget : public TutorialGesture {
public:
    static void Describe(engine::Fields<TutorialSwipeWidget>& fields);

private:
    void BuildGesture(engine::Tween sequence) override;

    float swipeAngle = 0;  ///< Counter-clockwise from the right.
    float swipeDistance = 400;
    float pauseTime = 0.5f;
    float tapAnimationTime = 0.25f;
    float swipeAnimationTime = 0.75f;
};

/// Slides to one end, to the other, and back to the middle.
class TutorialSliderWidget : public TutorialGesture {
public:
    static void Describe(engine::Fields<TutorialSliderWidget>& fields);

private:
    void BuildGesture(engine::Tween sequence) override;

    float slideAngle = 0;
    float slideDistance = 400;
    float pauseTime = 1;
    float tapAnimationTime = 0.25f;
    float slideAnimationTime = 2;
};

class TutorialDragDropWidget : public TutorialGesture {
public:
    static void Describe(engine::Fields<TutorialDragDropWidget>& fields);

private:
    void BuildGesture(engine::Tween sequence) override;

    engine::Ref<engine::Transform> dropTarget;  ///< A sibling of the hand.
    float pauseTime = 0.5f;
    float tapAnimationTime = 0.25f;
    float moveAnimationTime = 1.5f;
};

/// Traces a figure of eight, in step with the game clock.
class TutorialEightWidget : public TutorialHand {
public:
    static void Describe(engine::Fields<TutorialEightWidget>& fields);

private:
    void OnEnable() override { _handStartPosition = Hand().LocalPosition(); }
    void OnFrame() override;

    engine::Vec3 PointAt(float loops) const;

    float animationTime = 2;
    engine::Vec2 shapeSize{200, 70};
    bool drawDebugLines = false;

    engine::Vec3 _handStartPosition;
};

}  // namespace Vornic::UI::Widgets
