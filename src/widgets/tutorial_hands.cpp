#include "widgets/tutorial_hands.h"

#include "engine/describe/fields.h"
#include "engine/render/debug_lines.h"
#include "widgets/utilities.h"

namespace Vornic::UI::Widgets {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;
using Utilities::DOColorAlpha;
namespace Tweens = engine::Tweens;

constexpr float kPressedHandScale = 0.8f;

Vec3 Direction(float angle) {
    return {std::cos(angle * engine::kDegToRad), std::sin(angle * engine::kDegToRad), 0};
}

}  // namespace

void TutorialHand::Describe(engine::Fields<TutorialHand>& fields) {
    ENGINE_FIELDS(fields, handImage, tapImage);
}

void TutorialGesture::OnEnable() {
    Hand().SetLocalScale(1);
    Ring().SetLocalScale(1);
    tapImage->SetAlpha(0);
    _tutorialSequence = Tweens::Sequence(this);
    BuildGesture(_tutorialSequence);
    _tutorialSequence.SetLoops(engine::kEndlessLoops);
}

void TutorialGesture::AppendRingReset(Tween sequence, float scale) const {
    sequence.Append(DOColorAlpha(*tapImage, 0, 0)).Append(Tweens::Scale(Ring(), scale, 0));
}

void TutorialGesture::AppendPress(Tween sequence, float seconds) const {
    sequence.Append(Tweens::Scale(Hand(), kPressedHandScale, seconds))
        .Join(DOColorAlpha(*tapImage, 1, seconds).SetEase(Ease::InCubic));
}

void TutorialGesture::AppendLift(Tween sequence, float seconds) const {
    sequence.Append(Tweens::Scale(Hand(), 1, seconds)).Join(DOColorAlpha(*tapImage, 0, seconds).SetEase(Ease::InCubic));
}

void TutorialGesture::AppendFreshHand(Tween sequence) const {
    Hand().SetLocalPosition({});
    handImage->SetAlpha(0);
    sequence.Append(DOColorAlpha(*handImage, 1, 0));
    AppendRingReset(sequence, 1);
}

void TutorialTapWidget::Describe(engine::Fields<TutorialTapWidget>& fields) {
    fields.Base<TutorialHand>();
    ENGINE_FIELDS(fields, pauseTime, animationTime);
}

void TutorialTapWidget::BuildGesture(Tween sequence) {
    constexpr float kRippleScale = 2;
    const float half = animationTime / 2;
    AppendRingReset(sequence, 1);
    sequence.AppendInterval(pauseTime)
        .Append(Tweens::Scale(Hand(), kPressedHandScale, half))
        .Append(DOColorAlpha(*tapImage, 1, 0));
    AppendLift(sequence, half);
    sequence.Join(Tweens::Scale(Ring(), kRippleScale, half));
}

void TutorialHoldWidget::Describe(engine::Fields<TutorialHoldWidget>& fields) {
    fields.Base<TutorialHand>();
    ENGINE_FIELDS(fields, pauseTime, tapAnimationTime, holdAnimationTime);
}

void TutorialHoldWidget::BuildGesture(Tween sequence) {
    constexpr float kSmallRing = 0.75f;
    constexpr float kLargeRing = 1.25f;
    AppendRingReset(sequence, kSmallRing);
    sequence.AppendInterval(pauseTime)
        .Append(Tweens::Scale(Hand(), kPressedHandScale, tapAnimationTime))
        .Join(
            DOColorAlpha(*tapImage, 1, holdAnimationTime / 4).SetEase(Ease::InSine).SetLoops(4, engine::LoopType::Yoyo))
        .Join(Tweens::Scale(Ring(), kLargeRing, holdAnimationTime / 2).SetEase(Ease::Linear).SetLoops(2))
        .Append(Tweens::Scale(Hand(), 1, tapAnimationTime));
}

void TutorialSwipeWidget::Describe(engine::Fields<TutorialSwipeWidget>& fields) {
    fields.Base<TutorialHand>();
    ENGINE_FIELDS(fields, swipeAngle, swipeDistance, pauseTime, tapAnimationTime, swipeAnimationTime);
}

void TutorialSwipeWidget::BuildGesture(Tween sequence) {
    AppendFreshHand(sequence);
    AppendPress(sequence.AppendInterval(pauseTime), tapAnimationTime);
    sequence.Append(Tweens::LocalMove(Hand(), Direction(swipeAngle) * swipeDistance, swipeAnimationTime))
        .Join(DOColorAlpha(*handImage, 0, swipeAnimationTime).SetEase(Ease::InQuad))
        .Join(DOColorAlpha(*tapImage, 0, swipeAnimationTime).SetEase(Ease::InQuad));
}

void TutorialSliderWidget::Describe(engine::Fields<TutorialSliderWidget>& fields) {
    fields.Base<TutorialHand>();
    ENGINE_FIELDS(fields, slideAngle, slideDistance, pauseTime, tapAnimationTime, slideAnimationTime);
}

void TutorialSliderWidget::BuildGesture(Tween sequence) {
    constexpr float kRestShare = 0.1f;
    const float quarter = (1 - kRestShare) * slideAnimationTime / 4;
    const Vec3 end = Direction(slideAngle) * slideDistance / 2.0f;
    Hand().SetLocalPosition({});
    AppendRingReset(sequence, 1);
    AppendPress(sequence.AppendInterval(pauseTime), tapAnimationTime);
    sequence.Append(Tweens::LocalMove(Hand(), -end, quarter).SetEase(Ease::OutSine))
        .Append(Tweens::LocalMove(Hand(), end, 2 * quarter).SetEase(Ease::InOutSine))
        .Append(Tweens::LocalMove(Hand(), {}, quarter).SetEase(Ease::InSine))
        .AppendInterval(kRestShare * slideAnimationTime);
    AppendLift(sequence, tapAnimationTime);
}

void TutorialDragDropWidget::Describe(engine::Fields<TutorialDragDropWidget>& fields) {
    fields.Base<TutorialHand>();
    ENGINE_FIELDS(fields, dropTarget, pauseTime, tapAnimationTime, moveAnimationTime);
}

void TutorialDragDropWidget::BuildGesture(Tween sequence) {
    const float liftedPause = 0.35f * pauseTime;
    const float pressedPause = 0.15f * pauseTime;
    AppendFreshHand(sequence);
    AppendPress(sequence.AppendInterval(liftedPause), tapAnimationTime);
    sequence.AppendInterval(pressedPause)
        .Append(Tweens::LocalMove(Hand(), dropTarget->LocalPosition(), moveAnimationTime).SetEase(Ease::OutSine))
        .AppendInterval(pressedPause);
    AppendLift(sequence, tapAnimationTime);
    sequence.AppendInterval(liftedPause);
}

void TutorialEightWidget::Describe(engine::Fields<TutorialEightWidget>& fields) {
    fields.Base<TutorialHand>();
    ENGINE_FIELDS(fields, animationTime, shapeSize, drawDebugLines);
}

void TutorialEightWidget::OnFrame() {
    Hand().SetLocalPosition(PointAt(engine::Time::Now() / animationTime));
    if (!drawDebugLines) return;
    const auto corner = [&](float i) { return Hand().Parent()->ToWorld(PointAt(i / Utilities::kGizmoSegments)); };
    for (int i = 0; i < Utilities::kGizmoSegments; ++i) {
        engine::DebugLines::Draw(corner(i), corner(i + 1), Utilities::kGizmoColor);
    }
}

Vec3 TutorialEightWidget::PointAt(float loops) const {
    const float angle = 2 * engine::kPi * loops;
    return {shapeSize.x * std::sin(angle), -shapeSize.y * std::sin(2 * angle), _handStartPosition.z};
}

}  // namespace Vornic::UI::Widgets
