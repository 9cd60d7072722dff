/*
 * Runs a timing bar and a swinging arrow, and paints the two-coloured band behind the bar. The bar
 * copies its settings into the gradient image, which passes them to its material. On a frame the
 * pin is moved first and a touch is scored afterwards, both from the same movement factor. The
 * arrow runs a clock to and fro through a curve, and its multiplier is read back from the angle it
 * really has.
 */
#include "widgets/accuracy_widgets.h"

#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "engine/host/input.h"
#include "engine/render/material.h"
#include "engine/ui/box.h"

namespace Vornic::UI::Widgets {

namespace Time = engine::Time;

void GradientColorImage::Describe(engine::Fields<GradientColorImage>& fields) {
    fields.Base<Image>();
    ENGINE_FIELDS(fields, backColor, foreColor, foreColorPosition, foreColorWidth, foreColorSolidifyFactor);
}

void GradientColorImage::UpdateGradientMaterial() {
    if (!material) return;
    // The first call swaps the material for a copy, so that colours set here do not reach others
    // that share the asset. Later calls write to the same copy.
    if (!_renderMaterial) material = _renderMaterial = std::make_shared<engine::Material>(*material);
    _renderMaterial->SetColor("_BackColor", backColor);
    _renderMaterial->SetColor("_ForeColor", foreColor);
    _renderMaterial->SetVector("_ForeColorProperties", {foreColorPosition, foreColorWidth, foreColorSolidifyFactor, 0});
}

void AccuracyMechanicWidget::Describe(engine::Fields<AccuracyMechanicWidget>& fields) {
    ENGINE_FIELDS(fields, gradientColorImage, pinImage, falseAreaColor, correctAreaColor, correctAreaPosition,
                  correctAreaWidth, correctAreaSolidifyFactor, pinLoopDuration, autoRandomPosition);
}

void AccuracyMechanicWidget::SetCorrectAreaPosition(float place) {
    // Keeps the whole area on the bar: a width of 0.25 allows centres from 0.125 to 0.875. At a
    // width of 1 or more the centre is fixed at 0.5.
    const float halfWidth = engine::Clamp01(correctAreaWidth) / 2;
    correctAreaPosition = engine::Lerp(halfWidth, 1 - halfWidth, place);
    DrawBar();
}

void AccuracyMechanicWidget::SetRandomCorrectAreaPosition() {
    SetCorrectAreaPosition(engine::Random().Value());
}

void AccuracyMechanicWidget::OnEnable() {
    DrawBar();
    _pinMovementTime = Time::Now() - pinLoopDuration / 4;  // A quarter of a loop in, the pin is in the middle.
    if (autoRandomPosition) SetRandomCorrectAreaPosition();
}

void AccuracyMechanicWidget::OnFrame() {
    const float loop = engine::Repeat(Time::Now() - _pinMovementTime, pinLoopDuration) / pinLoopDuration;
    // Folds the loop into a run there and back: 0.25 gives 0.5, 0.5 gives 1, and 0.75 gives 0.5
    // again.
    _lastMovementFactor = 2 * std::min(loop, 1 - loop);
    // Local 0 stands for the middle of the bar: at a width of 400, a factor of 0.75 puts the pin
    // at 100.
    pinImage->Owner().SetLocalX((_lastMovementFactor - 0.5f) * engine::RectOf(gradientColorImage->Owner()).width);

    const auto& touch = engine::Input::FirstTouch();
    if (!touch || touch->phase != engine::TouchPhase::Began) return;
    // Scored and raised before the area moves, so the score belongs to the place the player saw.
    OnUserClicked.Raise(Score());
    if (autoRandomPosition) SetRandomCorrectAreaPosition();
}

void AccuracyMechanicWidget::DrawBar() {
    GradientColorImage& bar = *gradientColorImage;
    bar.backColor = falseAreaColor;
    bar.foreColor = correctAreaColor;
    bar.foreColorPosition = correctAreaPosition;
    bar.foreColorWidth = correctAreaWidth;
    bar.foreColorSolidifyFactor = correctAreaSolidifyFactor;
    // Must come last, as it copies the fields set above into the material.
    bar.UpdateGradientMaterial();
}

float AccuracyMechanicWidget::Score() const {
    const float miss = std::abs(_lastMovementFactor - correctAreaPosition);
    // Also catches a width of 0, which would divide by zero below.
    if (miss >= correctAreaWidth / 2) return 0;
    const float closeness = 1 - miss / (correctAreaWidth / 2);
    const float solid = engine::Clamp01(correctAreaSolidifyFactor);
    // With a half width of 0.125 and a miss of 0.05, closeness is 0.6. That scores 0.6 at a solid
    // share of 0, 0.75 at 0.2, and 1 at 0.5. A share of 1 ends in the first case, so the divisor
    // stays above 0.
    return solid + closeness >= 1 ? 1 : closeness / (1 - solid);
}

void MultiplierAccuracyWidget::MultiplierPart::Describe(engine::Fields<MultiplierPart>& fields) {
    ENGINE_FIELDS(fields, angleLimits, multiplier);
}

void MultiplierAccuracyWidget::Describe(engine::Fields<MultiplierAccuracyWidget>& fields) {
    ENGINE_FIELDS(fields, arrowPivot, angleLimits, arrowMovementSpeed, multiplierParts);
}

void MultiplierAccuracyWidget::StartWidget() {
    ResetWidget();
    ResumeWidget();
}

// Leaves the playing flag alone: a running arrow swings on from the start, and a stopped one turns
// there and waits.
void MultiplierAccuracyWidget::ResetWidget() {
    _animationTime = 0;
    _side = 1;
    TurnArrow();
}

void MultiplierAccuracyWidget::OnFrame() {
    if (!_isPlaying) return;
    _animationTime += Time::Delta() * _side;
    // The side is set, not flipped, so a clock that is still outside 0 to 1 on the next frame
    // keeps heading back.
    if (_animationTime < 0) _side = 1;
    if (_animationTime > 1) _side = -1;
    TurnArrow();
}

void MultiplierAccuracyWidget::TurnArrow() {
    arrowPivot->SetLocalAngles({0, 0, angleLimits.Evaluate(_animationTime * arrowMovementSpeed)});
}

float MultiplierAccuracyWidget::GetMultiplier() const {
    const float turn = arrowPivot->LocalAngles().z;
    // Brings 350 down to -10, so that limits may span zero.
    const float angle = turn > 180 ? turn - 360 : turn;
    for (const MultiplierPart& part : multiplierParts) {
        const auto [low, high] = std::minmax(part.angleLimits.x, part.angleLimits.y);
        // Where sectors share a border, the earlier in the list wins.
        if (angle >= low && angle <= high) return part.multiplier;
    }
    return 1;
}

}  // namespace Vornic::UI::Widgets
