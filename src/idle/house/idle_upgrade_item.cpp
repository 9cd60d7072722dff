/*
 * Takes a room from its first payment to its opening and restores its look from the stored
 * progress. Money comes in through AddCurrency, while an advertisement is requested by OnFrame
 * once the walker has stood long enough. Both ways end in ItemCompleted, which stores the flag,
 * shows the open room and tells the listeners. The collider stays off except during a visit to a
 * room that is still closed.
 */
#include "idle/house/idle_upgrade_item.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/flow/game_manager.h"
#include "idle/house/idle_house.h"
#include "idle/house/idle_save_data.h"
#include "idle/house/upgrade_item_counter.h"

void IdleUpgradeItem::Describe(engine::Fields<IdleUpgradeItem>& fields) {
    ENGINE_FIELDS(fields, animType, Counter, GiftBox, OpenTarget, DisableSprite, openParticle, SubOpenTargets);
    ENGINE_FIELDS(fields, wallRenderer, wallMaterial, openPrice, maxGiftScale, itemType);
    ENGINE_FIELDS(fields, giftOpenTime, adsOpenTime, openParticleTime);
}

void IdleUpgradeItem::OnCreate() {
    coll = Owner().Get<engine::BoxCollider>();
    coll->SetEnabled(false);
    const engine::Ref<IdleHouse> house = Owner().FindAbove<IdleHouse>();
    // Has to be set before the look is restored below, as each stored value is looked up by it.
    // Two rooms of one type in the same house would share their progress.
    saveID = fmt::format("{}-{}", house->Owner().Name(), engine::NameOf(itemType));

    if (animType == AnimType::giftBox) {
        GiftBox->Show();
    } else if (wallRenderer) {
        wallRenderer->SetMaterial(wallMaterial);
    }
    IsItemOpen() ? ShowOpen(false) : ShowPaid(IdleSaveData::GetItemCurrency(saveID));
}

bool IdleUpgradeItem::IsItemOpen() const {
    return IdleSaveData::ItemIsOpen(saveID);
}

int IdleUpgradeItem::GetItemLeftCurrency() const {
    // A payment may overshoot: 620 paid on a price of 500 leaves 0, not -120.
    return std::max(openPrice - IdleSaveData::GetItemCurrency(saveID), 0);
}

// A room opened by a tween has no gift box; without a target the stream would fly to wherever it last went.
engine::Transform& IdleUpgradeItem::MoneyTarget() const {
    return GiftBox ? GiftBox->Owner() : Counter->Owner();
}

void IdleUpgradeItem::StartVisit() {
    coll->SetEnabled(!IsItemOpen());
}

// Paying.

void IdleUpgradeItem::OnUserEnter() {
    isUserOnItem = true;
    ItemOnUse.Raise(*this);
}

void IdleUpgradeItem::OnUserExit(bool isCollisionExit) {
    Counter->StopMoneyAnim();
    SetAdsTime(0);
    // A waiting switch takes effect when the walker really leaves. If the money merely ran out, it
    // goes on waiting.
    if (isAdsItemUpdated && isCollisionExit) SwitchToAds();
    isUserOnItem = false;
    // Allows a new offer at the next entry.
    isAdsOpened = false;
}

bool IdleUpgradeItem::AddCurrency(int amount) {
    const int total = IdleSaveData::AddItemCurrency(saveID, amount);
    ShowPaid(total);
    // Started before ItemCompleted, which stops it again through Close.
    Counter->StartMoneyAnim();
    if (total < openPrice) return false;
    ItemCompleted();
    return true;
}

void IdleUpgradeItem::ItemCompleted() {
    // Stored before the event, because the house answers ItemOpened by asking each room whether it
    // is open.
    IdleSaveData::SetItemIsOpen(saveID);
    ShowOpen(true);
    ItemOpened.Raise(*this);
    GameManager::Instance().ClosedAdRewardeds();
}

// The look.

void IdleUpgradeItem::ShowPaid(int paid) {
    Counter->SetPriceTag(paid, openPrice);
    // The inner max keeps a price of 0 from dividing by zero. With 50 paid of 200 the ratio is
    // 0.25, which scales a gift box with a maxGiftScale of 1.5 to 1.125.
    const float ratio = engine::Clamp01(static_cast<float>(paid) / static_cast<float>(std::max(openPrice, 1)));
    if (animType == AnimType::giftBox) {
        GiftBox->Owner().SetLocalScale(engine::Lerp(1.0f, maxGiftScale, ratio));
    } else {
        UpdateSubTargets(ratio);
    }
}

void IdleUpgradeItem::UpdateSubTargets(float ratio) {
    if (wallRenderer) {
        wallRenderer->Overrides().SetFloat("_Factor", 1 - ratio);
        wallRenderer->SetEnabled(ratio < 1);
    }
    // Rounded down, so five pieces at a ratio of 0.5 show two. The ratio must not exceed 1, or the
    // loop would run past the list.
    const auto shown = static_cast<std::size_t>(ratio * static_cast<float>(SubOpenTargets.size()));
    for (std::size_t i = 0; i < shown; ++i) SubOpenTargets[i]->Show();
    if (ratio < 1 || SubOpenTargets.empty()) return;
    // A finished room also shows the siblings that are not in the list.
    for (engine::Object* sibling : SubOpenTargets.front()->Parent()->Children()) sibling->Show();
}

void IdleUpgradeItem::ShowOpen(bool useFx) {
    Close();
    if (animType == AnimType::giftBox) {
        StartRoutine(OpenGiftBox(useFx));
        return;
    }
    UpdateSubTargets(1);
    if (useFx) openParticle->Play();
    if (DisableSprite) DisableSprite->Hide();
}

engine::Routine IdleUpgradeItem::OpenGiftBox(bool useFx) {
    if (useFx) {
        GiftBox->SetTrigger("Open");
        co_await engine::Seconds(openParticleTime);
        openParticle->Play();
        // giftOpenTime counts from the trigger, so just the rest is waited for: 1.4 less 0.9
        // leaves 0.5 seconds. Without effects nothing is waited for.
        co_await engine::Seconds(giftOpenTime - openParticleTime);
    }
    GiftBox->Hide();
    OpenTarget->Show();
    if (DisableSprite) DisableSprite->Hide();
}

void IdleUpgradeItem::Close() {
    coll->SetEnabled(false);
    isUserOnItem = false;  // A collider that is switched off reports no exit.
    Counter->StopMoneyAnim();
    Counter->Hide();
}

// The advertisement.

void IdleUpgradeItem::UpdateOpenType(OpenType type) {
    if (type != OpenType::ads) {
        openType = type;
    } else if (isUserOnItem) {
        // Switching at once would start the advertisement's timer under a walker who came to pay
        // with money.
        isAdsItemUpdated = true;
    } else {
        SwitchToAds();
    }
}

void IdleUpgradeItem::SwitchToAds() {
    openType = OpenType::ads;
    isAdsItemUpdated = false;
    Counter->SetRewardedCounter();
}

void IdleUpgradeItem::OnFrame() {
    // One offer is made for each stay. Without isAdsOpened, the request would be repeated every
    // frame once the time is up.
    if (!IsAdsItem() || !isUserOnItem || isAdsOpened) return;
    SetAdsTime(currentAdsTime + engine::Time::Delta());
    if (currentAdsTime < adsOpenTime) return;
    isAdsOpened = true;
    GameManager::Instance().OnUpgradeItemAdsRequest(*this, engine::NameOf(itemType));
}

void IdleUpgradeItem::SetAdsTime(float seconds) {
    currentAdsTime = seconds;
    Counter->UpdateRewardedRatio(seconds / adsOpenTime);
}

void IdleUpgradeItem::OnAdsFail() {
    // isAdsOpened stays set, so the walker has to step off and return before another offer is
    // made.
    SetAdsTime(0);
    GameManager::Instance().ClosedAdRewardeds();
}

void IdleUpgradeItem::DisableRewardedItem() {
    if (!IsAdsItem()) return;
    coll->SetEnabled(false);
    // Cleared by hand, since the collider switched off above reports no exit. It also stops the
    // timer in OnFrame.
    isUserOnItem = false;
    Counter->DisableRewardedItem();
}
