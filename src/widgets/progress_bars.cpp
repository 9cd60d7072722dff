/*
 * Drives fills that jump to a value or run there over several frames, with a text beside them.
 * MoveTo stores the target and OnAfterFrame closes the gap; both draw through UpdateFill, which
 * hands the look to the subclass's DrawFill. The present fill is not stored here but read back
 * through FillAmount, from the image or from its material.
 */
#include "widgets/progress_bars.h"

#include <fmt/core.h>

#include "engine/content/content_value.h"
#include "engine/render/material.h"
#include "widgets/ui_outline.h"

namespace Vornic::UI::Widgets {
namespace {

constexpr std::string_view kProgress = "_Progress";
/// Every sprite is a picture of its own, so its rectangle is always the whole of it.
constexpr engine::Vec4 kWholeSprite{0, 0, 1, 1};

}  // namespace

void FillProgress::Describe(engine::Fields<FillProgress>& fields) {
    ENGINE_FIELDS(fields, fillImage, progressText, useTimedFill, timedFillSpeed);
}

void FillProgress::OnCreate() {
    // A target set by an earlier MoveTo is kept; otherwise the fill starts at rest where it is.
    // OnAfterFrame reads the target unchecked and depends on this.
    if (!_timedFillTargetAmount) _timedFillTargetAmount = FillAmount();
    UpdateFill(FillAmount());
}

void FillProgress::UpdateFill(float fill) {
    DrawFill(fill);
    if (!progressText) return;
    // Rounding down keeps 100% for a full bar: 0.996 shows as 99%.
    progressText->text =
        _customPercentageText.empty() ? fmt::format("{}%", engine::FloorToInt(fill * 100)) : _customPercentageText;
}

void FillProgress::MoveTo(float fill, bool instant, std::string_view percentageText) {
    if (engine::Approximately(fill, FillAmount())) return;
    // Stored for an instant jump too, or OnAfterFrame would run a timed bar back to its old
    // target.
    _timedFillTargetAmount = engine::Clamp01(fill);
    _customPercentageText = percentageText;
    if (!useTimedFill || instant) UpdateFill(*_timedFillTargetAmount);
}

void FillProgress::OnAfterFrame() {
    const float target = *_timedFillTargetAmount;
    if (!useTimedFill || FillAmount() == target) return;
    UpdateFill(engine::MoveTowards(FillAmount(), target, timedFillSpeed * engine::Time::Delta()));
    // Raised once for a run, since later frames return early at the target; an instant jump
    // doesn't raise it.
    if (FillAmount() == target) OnTimedFillFinished.Raise();
}

void GenericProgressBar::Describe(engine::Fields<GenericProgressBar>& fields) {
    fields.Base<FillProgress>();
    ENGINE_FIELDS(fields, useDynamicColoring, startDynamicColor, endDynamicColor);
}

void GenericProgressBar::DrawFill(float fill) {
    fillImage->SetFillAmount(fill);
    if (useDynamicColoring) fillImage->color = engine::Lerp(startDynamicColor, endDynamicColor, fill);
}

void UnlockProgressWidget::Describe(engine::Fields<UnlockProgressWidget>& fields) {
    fields.Base<FillProgress>();
    // Rejecting content without a material at load lets FillAmount and DrawFill use it unchecked.
    fields.AfterLoad([](UnlockProgressWidget& widget) {
        if (!widget.Owner().Find<UIOutline>()) throw engine::ContentFault("needs a UIOutline on its object");
        if (!widget.fillImage || !widget.fillImage->material) throw engine::ContentFault("needs an image's material");
    });
}

float UnlockProgressWidget::FillAmount() const {
    return fillImage->material->GetFloat(kProgress);
}

void UnlockProgressWidget::DrawFill(float fill) {
    // The first draw gives the image its own copy of the material, so progress set here doesn't
    // show on other users of the loaded one.
    if (!_fillImageMaterial) {
        fillImage->material = _fillImageMaterial = std::make_shared<engine::Material>(*fillImage->material);
        _fillImageMaterial->SetVector("_SpriteRect", kWholeSprite);
    }
    _fillImageMaterial->SetFloat(kProgress, fill);
}

}  // namespace Vornic::UI::Widgets
