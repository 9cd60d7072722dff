#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vornic::UI::Widgets {

/// A fill from 0 to 1 with its percentage, which jumps to a new value or runs there.
class FillProgress : public engine::Component {
public:
    static void Describe(engine::Fields<FillProgress>& fields);

    engine::Event<> OnTimedFillFinished;

    virtual float FillAmount() const = 0;
    /// Shows a fill without changing where a timed fill is heading.
    void UpdateFill(float fill);

protected:
    void OnCreate() override;

    /// Does nothing for the fill that is shown. An empty text stands for the percentage.
    void MoveTo(float fill, bool instant, std::string_view percentageText);
    virtual void DrawFill(float fill) = 0;

    engine::Ref<engine::Image> fillImage;

private:
    void OnAfterFrame() override;

    engine::Ref<engine::Text> progressText;  ///< Optional.
    bool useTimedFill = false;
    float timedFillSpeed = 1;  ///< Fill units a second.

    std::optional<float> _timedFillTargetAmount;
    std::string _customPercentageText;
};

class GenericProgressBar : public FillProgress {
public:
    static void Describe(engine::Fields<GenericProgressBar>& fields);

    float FillAmount() const override { return fillImage->FillAmount(); }
    void SetFill(float fill, bool instant = false, std::string_view percentageText = {}) {
        MoveTo(fill, instant, percentageText);
    }

private:
    void DrawFill(float fill) override;

    bool useDynamicColoring = false;
    engine::Color startDynamicColor;
    engine::Color endDynamicColor;
};

/// A picture of a prize that its material colours in as the fill rises. Needs a UIOutline on its object.
class UnlockProgressWidget : public FillProgress {
public:
    static void Describe(engine::Fields<UnlockProgressWidget>& fields);

    float FillAmount() const override;
    void SetFill(float fill, bool instant = false) { MoveTo(fill, instant, {}); }
    void SetSprite(engine::Asset<engine::Sprite> sprite) { fillImage->sprite = std::move(sprite); }

private:
    void DrawFill(float fill) override;

    engine::Asset<engine::Material> _fillImageMaterial;
};

}  // namespace Vornic::UI::Widgets
