#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/ui/image.h"

namespace Vornic::UI::Widgets {

/// A piece of the stage row, which animates for a while when its stage is passed.
class StagePassElement : public engine::Component {
protected:
    void StartPass(float duration, std::function<void()> onFinished);
    virtual void ShowPass(float progress) = 0;

private:
    void OnFrame() override;

    bool _isStagePassAnimationActive = false;
    float _stagePassAnimationStartTime = 0;
    float _stagePassAnimationDuration = 0;
    std::function<void()> _stagePassAnimationFinishCallback;
};

class StageProgressWidgetKnob : public StagePassElement {
public:
    static void Describe(engine::Fields<StageProgressWidgetKnob>& fields);

    void SetState(bool active, bool checked);
    /// Null hides the icon.
    void SetIcon(engine::Asset<engine::Sprite> icon);
    /// Stamps the check mark on.
    void PlayStagePassAnimation(float duration, float startScale, std::function<void()> onFinished);

private:
    void ShowPass(float progress) override;

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> checkImage;
    engine::Asset<engine::Sprite> standardBackgroundSprite;
    engine::Asset<engine::Sprite> activeBackgroundSprite;

    float _stagePassAnimationStartScale = 1;
};

class StageProgressWidgetFillBar : public StagePassElement {
public:
    static void Describe(engine::Fields<StageProgressWidgetFillBar>& fields);

    void SetFilled(bool filled) { ShowPass(filled ? 1 : 0); }
    void PlayStagePassAnimation(float duration, std::function<void()> onFinished) {
        StartPass(duration, std::move(onFinished));
    }

private:
    void ShowPass(float progress) override { fillImage->SetFillAmount(progress); }

    engine::Ref<engine::Image> fillImage;
};

/// A row of knobs, one for each stage, joined by bars.
class StageProgressWidget : public engine::Component {
public:
    static void Describe(engine::Fields<StageProgressWidget>& fields);

    void Initialize(int itemCount, int activeIndex);
    void Initialize(std::span<const engine::Asset<engine::Sprite>> icons, int activeIndex);
    void SetItemIcon(int index, engine::Asset<engine::Sprite> icon);
    /// Checks the active knob, fills the bar after it and moves on. Needs an active knob.
    void PlayStagePassAnimation(std::function<void()> onFinished);

    int ActiveItemIndex() const { return _activeItemIndex; }
    int TotalItemCount() const { return _totalItemCount; }
    /// Empty past the end of the row.
    engine::Ref<StageProgressWidgetKnob> ActiveItemKnob() const;
    engine::Ref<StageProgressWidgetFillBar> ActiveItemFillBar() const;

private:
    void PassFillBar();
    void FinishStagePass();

    engine::Ref<StageProgressWidgetFillBar> fillBarSample;
    engine::Ref<StageProgressWidgetKnob> knobSample;
    float knobDistance = 100;
    float fillBarSizeOffset = 10;
    float knobAnimationDuration = 0.3f;
    float knobAnimationStartScale = 3;
    float fillBarAnimationDuration = 0.5f;

    int _activeItemIndex = 0;
    int _totalItemCount = 0;
    bool _isStagePassAnimationActive = false;
    std::vector<engine::Ref<StageProgressWidgetFillBar>> _fillBars;
    std::vector<engine::Ref<StageProgressWidgetKnob>> _knobs;
    std::function<void()> _stagePassAnimationFinishCallback;
};

}  // namespace Vornic::UI::Widgets
