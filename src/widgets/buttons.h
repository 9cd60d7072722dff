#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vornic::UI::Widgets {

/// Makes a control shrink while it is pressed.
template <class Control>
class PressScaled : public Control {
public:
    static constexpr float PressScaleFactor = 0.92f;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnStateChanged(engine::Selectable::State newState, bool instant) override;

private:
    void ShowScaleFactor(float factor);

    engine::Vec3 _originalScale{1};
    float _targetScaleFactor = 1;
    float _currentScaleFactor = 1;
};

extern template class PressScaled<engine::Button>;
extern template class PressScaled<engine::Toggle>;

/// A button whose sprite swap shows only its disabled sprite: the press is shown by the scale.
class GenericButton : public PressScaled<engine::Button> {
protected:
    void OnStateChanged(State newState, bool instant) override;
};

/// A button with a shine that keeps sweeping over it. Needs a ShineSweep on its object.
class RewardedButton : public GenericButton {
public:
    static constexpr float ShinyEffectSpeed = 0.5f;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::ShineSweep> _shinyEffect;
};

/// A toggle that shows its disabled sprite, and no other, whatever its transition.
class GenericToggle : public PressScaled<engine::Toggle> {
private:
    void OnStateChanged(State newState, bool instant) override;
};

/// A toggle whose image shows `selectedSprite` while it is on.
class ImageToggle : public PressScaled<engine::Toggle> {
private:
    void OnStateChanged(State newState, bool instant) override;
    void ShowValue() override;
};

/// A button that offers an upgrade at a price.
class UpgradeButton : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradeButton>& fields);

    /// Whether it can be bought. These two stand in front of the component's own switch.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    void SetCurrency(int price) { currencyText->SetNumber(price); }
    void SetTitleText(std::string_view title) { titleText->text = title; }

    engine::Ref<engine::Button> button;

private:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> currencyText;
    engine::Ref<engine::Image> upgradeIconImage;
    engine::Ref<engine::Image> currencyIconImage;
    engine::Asset<engine::Sprite> upgradeIconDisabledSprite;
    engine::Asset<engine::Sprite> currencyIconDisabledSprite;

    bool _isEnabled = true;
};

/// Fades a group in after a delay, and only then lets it be touched.
class NoThanksButton : public engine::Component {
public:
    static void Describe(engine::Fields<NoThanksButton>& fields);

    void PlayFadeIn();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void Conceal();

    engine::Ref<engine::CanvasGroup> parentCanvasGroup;
    bool playFadeInOnEnable = false;
    float fadeInDelay = 1;
    float fadeInDuration = 1;

    bool isFadeInAnimationActive = false;
    float fadeInAnimationStartTime = 0;
};

}  // namespace Vornic::UI::Widgets
