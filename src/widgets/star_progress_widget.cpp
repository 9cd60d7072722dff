#include "widgets/star_progress_widget.h"

#include "engine/describe/fields.h"
#include "engine/tween/tween.h"

namespace Vornic::UI::Widgets {
namespace {

namespace Tweens = engine::Tweens;

constexpr float kDropScale = 2;
constexpr float kDropAngle = 60;

void ShowDrop(const StarProgressWidget::StarItem& star, float progress) {
    star.canvasGroup->alpha = progress;
    star.parentTransform->SetLocalScale(engine::Lerp(kDropScale, 1.0f, progress));
    star.parentTransform->SetLocalAngles({0, 0, kDropAngle * (1 - progress)});
}

}  // namespace

void StarProgressWidget::StarItem::Describe(engine::Fields<StarItem>& fields) {
    ENGINE_FIELDS(fields, parentTransform, fillImage);
}

void StarProgressWidget::Describe(engine::Fields<StarProgressWidget>& fields) {
    ENGINE_FIELDS(fields, starItems, useStartAnimation, startAnimItemDuration, useFillAnimation, fillAnimItemDuration);
}

void StarProgressWidget::OnCreate() {
    for (StarItem& star : starItems) {
        star.canvasGroup = star.parentTransform->Find<engine::CanvasGroup>();
        if (!star.canvasGroup) star.canvasGroup = star.parentTransform->Add<engine::CanvasGroup>();
    }
    Reset();
}

void StarProgressWidget::Reset() {
    Tweens::Kill(this);
    SetStarsFilledInstant(0);
    if (!useStartAnimation) return;
    for (const StarItem& star : starItems) star.canvasGroup->alpha = 0;
}

void StarProgressWidget::SetStarsFilledInstant(int filledStarCount) {
    for (int i = 0; i < std::ssize(starItems); ++i) starItems[i].fillImage->SetFillAmount(i < filledStarCount ? 1 : 0);
}

void StarProgressWidget::Play(int filledStarCount) {
    Reset();
    _filledStarCount = engine::Clamp(filledStarCount, 0, static_cast<int>(starItems.size()));
    if (!useFillAnimation) SetStarsFilledInstant(_filledStarCount);
    useStartAnimation ? PlayStartAnimation() : PlayFillAnimation();
}

void StarProgressWidget::PlayStartAnimation() {
    const engine::Tween drops = Tweens::Sequence(this).OnComplete([this] { PlayFillAnimation(); });
    for (const StarItem& star : starItems) {
        drops.Append(Tweens::Value(this, 0, 1, startAnimItemDuration, [star](float t) { ShowDrop(star, t); }));
    }
}

void StarProgressWidget::PlayFillAnimation() {
    if (!useFillAnimation || _filledStarCount == 0) return OnPlayFinished.Raise();
    const engine::Tween fills = Tweens::Sequence(this).OnComplete([this] { OnPlayFinished.Raise(); });
    for (int i = 0; i < _filledStarCount; ++i) {
        const auto fill = [image = starItems[i].fillImage](float amount) { image->SetFillAmount(amount); };
        fills.Append(Tweens::Value(this, 0, 1, fillAnimItemDuration, fill));
    }
}

}  // namespace Vornic::UI::Widgets
