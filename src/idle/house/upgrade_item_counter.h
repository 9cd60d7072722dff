#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/forward.h"

class CountDownIdleArea;

/// A room's price display: what is paid of its price, in a money look or an advertisement look.
class UpgradeItemCounter : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradeItemCounter>& fields);

    void SetPriceTag(int current, int total);
    void SetRewardedCounter();
    void UpdateRewardedRatio(float ratio);
    void DisableRewardedItem();

    /// While money flows in, the text pulses and the money icon sinks into the room again and again.
    void StartMoneyAnim();
    void StopMoneyAnim();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    engine::Ref<engine::WorldText> counterText;
    engine::Ref<engine::WorldText> rewardedText;
    engine::Ref<engine::Transform> moneySprite;
    engine::Ref<engine::Object> CashItems;
    engine::Ref<engine::Object> RewardedItems;
    engine::Ref<CountDownIdleArea> rewardedCountDown;
    float animSpeed = 1;
    float animMaxScale = 1.2f;
    float scaleTime = 0.2f;
    float invisibleDistance = 0.5f;  ///< How far the icon travels to either side of its place.

    float defaultScale = 1;
    float defaultY = 0;
    float currentY = 0;
    bool isAnimActive = false;
    engine::Tween textAnimTween;
};
