/*
 * Animates a room's price text and money icon and swaps the cash look for the rewarded one.
 * OnCreate records the text's scale and the icon's height, and these are what stopping returns to.
 * While isAnimActive is set, an endless tween pulses the text and OnFrame moves the icon;
 * otherwise OnFrame holds the icon at its recorded height.
 */
#include "idle/house/upgrade_item_counter.h"

#include <fmt/core.h>

#include "engine/describe/fields.h"
#include "engine/render/renderer.h"
#include "idle/count_down_idle_area.h"

void UpgradeItemCounter::Describe(engine::Fields<UpgradeItemCounter>& fields) {
    ENGINE_FIELDS(fields, counterText, rewardedText, moneySprite, CashItems, RewardedItems, rewardedCountDown);
    ENGINE_FIELDS(fields, animSpeed, animMaxScale, scaleTime, invisibleDistance);
}

void UpgradeItemCounter::OnCreate() {
    defaultScale = counterText->Owner().LocalScale().x;
    currentY = defaultY = moneySprite->LocalPosition().y;
}

void UpgradeItemCounter::OnFrame() {
    if (isAnimActive) {
        currentY -= animSpeed * engine::Time::Delta();
        // With a height of 2 and a distance of 0.5, the icon sinks to 1.5, jumps to 2.5 and sinks
        // again, so after the first half pass each pass covers 1.0.
        if (defaultY - currentY >= invisibleDistance) currentY = defaultY + invisibleDistance;
    } else {
        currentY = defaultY;
    }
    moneySprite->SetLocalY(currentY);
}

void UpgradeItemCounter::OnDestroy() {
    textAnimTween.Kill();
    // The text may go down with the counter, before or after it.
    if (counterText) counterText->Owner().SetLocalScale(defaultScale);
}

void UpgradeItemCounter::SetPriceTag(int current, int total) {
    counterText->SetText(fmt::format("{}/{}", current, total));
    rewardedText->SetText(counterText->GetText());
}

void UpgradeItemCounter::SetRewardedCounter() {
    CashItems->Hide();
    RewardedItems->Show();
}

void UpgradeItemCounter::UpdateRewardedRatio(float ratio) {
    rewardedCountDown->UpdateCounterRatio(ratio);
}

void UpgradeItemCounter::DisableRewardedItem() {
    rewardedCountDown->DisableCountDown();
}

void UpgradeItemCounter::StartMoneyAnim() {
    // A repeated start is ignored, so the handle of the running tween is not overwritten and
    // StopMoneyAnim can still kill it.
    if (std::exchange(isAnimActive, true)) return;
    textAnimTween = engine::Tweens::Scale(counterText->Owner(), animMaxScale, scaleTime)
                        .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo)
                        .SetEase(engine::Ease::InOutSine);
}

void UpgradeItemCounter::StopMoneyAnim() {
    if (!std::exchange(isAnimActive, false)) return;
    // Killed before the scale is put back, since the endless tween would go on writing its own.
    textAnimTween.Kill();
    counterText->Owner().SetLocalScale(defaultScale);
}
