#include "widgets/stage_progress_widget.h"

#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/box.h"
#include "widgets/timing.h"

namespace Vornic::UI::Widgets {
namespace {

/// Shows `count` copies of the sample in a row around the origin, and hides any beyond them.
template <class Element>
void LineUp(std::vector<engine::Ref<Element>>& elements, Element& sample, int count, float pitch) {
    if (elements.empty()) elements.emplace_back(sample);
    while (std::ssize(elements) < count)
        elements.emplace_back(engine::Copy(sample, {.parent = sample.Owner().Parent()}));
    for (int i = 0; i < std::ssize(elements); ++i) {
        elements[i]->SetActive(i < count);
        elements[i]->Owner().SetLocalPosition({(i - (count - 1) / 2.0f) * pitch, 0, 0});
    }
}

}  // namespace

void StagePassElement::StartPass(float duration, std::function<void()> onFinished) {
    _isStagePassAnimationActive = true;
    _stagePassAnimationStartTime = engine::Time::Now();
    _stagePassAnimationDuration = duration;
    _stagePassAnimationFinishCallback = std::move(onFinished);
    ShowPass(0);
}

void StagePassElement::OnFrame() {
    if (!_isStagePassAnimationActive) return;
    const float progress = ProgressSince(_stagePassAnimationStartTime, _stagePassAnimationDuration);
    ShowPass(progress);
    if (progress < 1) return;
    _isStagePassAnimationActive = false;
    std::exchange(_stagePassAnimationFinishCallback, {})();
}

void StageProgressWidgetKnob::Describe(engine::Fields<StageProgressWidgetKnob>& fields) {
    ENGINE_FIELDS(fields, backgroundImage, iconImage, checkImage, standardBackgroundSprite, activeBackgroundSprite);
}

void StageProgressWidgetKnob::SetState(bool active, bool checked) {
    backgroundImage->sprite = active ? activeBackgroundSprite : standardBackgroundSprite;
    checkImage->SetActive(checked);
    ShowPass(1);
}

void StageProgressWidgetKnob::SetIcon(engine::Asset<engine::Sprite> icon) {
    iconImage->SetActive(icon != nullptr);
    iconImage->sprite = std::move(icon);
}

void StageProgressWidgetKnob::PlayStagePassAnimation(float duration, float startScale,
                                                     std::function<void()> onFinished) {
    _stagePassAnimationStartScale = startScale;
    checkImage->Show();
    StartPass(duration, std::move(onFinished));
}

void StageProgressWidgetKnob::ShowPass(float progress) {
    checkImage->Owner().SetLocalScale(engine::Lerp(_stagePassAnimationStartScale, 1.0f, progress));
    checkImage->SetAlpha(progress);
}

void StageProgressWidgetFillBar::Describe(engine::Fields<StageProgressWidgetFillBar>& fields) {
    ENGINE_FIELDS(fields, fillImage);
}

void StageProgressWidget::Describe(engine::Fields<StageProgressWidget>& fields) {
    ENGINE_FIELDS(fields, fillBarSample, knobSample, knobDistance, fillBarSizeOffset, knobAnimationDuration,
                  knobAnimationStartScale, fillBarAnimationDuration);
}

void StageProgressWidget::Initialize(int itemCount, int activeIndex) {
    if (itemCount <= 0) {
        return engine::Log::Error("Item count must be at least 1! Canceling Stage Progress Widget initialization.");
    }
    _totalItemCount = itemCount;
    _activeItemIndex = engine::Clamp(activeIndex, 0, itemCount);

    const float pitch = knobSample->Owner().Get<engine::Box>().Size().x + knobDistance;
    LineUp(_fillBars, *fillBarSample, itemCount - 1, pitch);
    LineUp(_knobs, *knobSample, itemCount, pitch);
    for (int i = 0; i < itemCount - 1; ++i) {
        engine::Object& bar = _fillBars[i]->Owner();
        bar.SetSiblingIndex(0);
        auto& box = bar.Get<engine::Box>();
        box.SetSize({knobDistance + fillBarSizeOffset, box.Size().y});
        _fillBars[i]->SetFilled(i < _activeItemIndex);
    }
    for (int i = 0; i < itemCount; ++i) {
        _knobs[i]->SetIcon(nullptr);
        _knobs[i]->SetState(i == _activeItemIndex, i < _activeItemIndex);
    }
}

void StageProgressWidget::Initialize(std::span<const engine::Asset<engine::Sprite>> icons, int activeIndex) {
    Initialize(static_cast<int>(icons.size()), activeIndex);
    for (int i = 0; i < std::ssize(icons); ++i) SetItemIcon(i, icons[i]);
}

void StageProgressWidget::SetItemIcon(int index, engine::Asset<engine::Sprite> icon) {
    _knobs.at(index)->SetIcon(std::move(icon));
}

engine::Ref<StageProgressWidgetKnob> StageProgressWidget::ActiveItemKnob() const {
    return _activeItemIndex < _totalItemCount ? _knobs[_activeItemIndex] : nullptr;
}

engine::Ref<StageProgressWidgetFillBar> StageProgressWidget::ActiveItemFillBar() const {
    return _activeItemIndex < _totalItemCount - 1 ? _fillBars[_activeItemIndex] : nullptr;
}

void StageProgressWidget::PlayStagePassAnimation(std::function<void()> onFinished) {
    if (_isStagePassAnimationActive) {
        return engine::Log::Error(
            "Stage pass animation is working already. Can't start new one without finishing previous.");
    }
    ActiveItemKnob()->PlayStagePassAnimation(knobAnimationDuration, knobAnimationStartScale,
                                             [self = engine::Ref<StageProgressWidget>(this)] { self->PassFillBar(); });
    _isStagePassAnimationActive = true;
    _stagePassAnimationFinishCallback = std::move(onFinished);
}

void StageProgressWidget::PassFillBar() {
    if (!ActiveItemFillBar()) return FinishStagePass();
    ActiveItemFillBar()->PlayStagePassAnimation(
        fillBarAnimationDuration, [self = engine::Ref<StageProgressWidget>(this)] { self->FinishStagePass(); });
}

void StageProgressWidget::FinishStagePass() {
    if (_activeItemIndex < _totalItemCount - 1) _knobs[++_activeItemIndex]->SetState(true, false);
    _isStagePassAnimationActive = false;
    // Taken out first, so that a callback which starts the next pass does not lose that one's callback.
    if (const auto callback = std::exchange(_stagePassAnimationFinishCallback, {})) callback();
}

}  // namespace Vornic::UI::Widgets
