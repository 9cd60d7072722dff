/*
 * Runs an item that is upgraded step by step, one advertisement at a time. The end of the
 * countdown sends an offer to the game manager; ItemCompleted then stores the next step, and
 * OpenUpgradedItem shows it after a short delay. The index in the preferences is the one record of
 * progress, and the display and the offered list are derived from it.
 */
#include "idle/ad_items/idle_upgrade_with_ad.h"

#include <algorithm>

#include "engine/content/content_value.h"
#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"
#include "game/flow/game_manager.h"
#include "game/runner/player/player_manager.h"
#include "idle/count_down_idle_area.h"
#include "idle/extras/multiplier_button.h"

namespace Game::Idle {
namespace {

// One below the first step, so that adding 1 gives step 0 as the next.
constexpr int kNothingOpened = -1;
constexpr float kOpeningDelay = 0.25f;

}  // namespace

void IdleUpgradeWithAd::Describe(engine::Fields<IdleUpgradeWithAd>& fields) {
    ENGINE_FIELDS(fields, placeholderSilhouette, physicalButton, UpgradeOrderList, itemSprite, itemName, type,
                  placeHolder, countDown, particlesOnOpened, describtion);
    fields.Action("OnOpeningAnimFinished", &IdleUpgradeWithAd::OnOpeningAnimFinished);
    fields.AfterLoad(&IdleUpgradeWithAd::CheckSteps);
}

// Called after loading. Later code takes the first picture, the last step, and pictures and names
// by step index without checking, and relies on this.
void IdleUpgradeWithAd::CheckSteps() const {
    const std::size_t steps = UpgradeOrderList.size();
    if (steps == 0 || itemSprite.size() != steps || itemName.size() != steps) {
        throw engine::ContentFault("there must be a step, and a picture and a name for each");
    }
}

void IdleUpgradeWithAd::OnCreate() {
    // The type's name is the storage key, so items of the same type share their progress, and
    // renaming a type loses what was stored under the old name.
    lastOpenedIndexName = engine::NameOf(type);
}

void IdleUpgradeWithAd::OnFirstFrame() {
    OpenUpgradedItem();
    if (!countDown) return;
    countDown->OnCountDownFinished.Subscribe(this, &IdleUpgradeWithAd::OnCountDownFinished);
    physicalButton->Disable();
    countDown->LabelActiveStatus(true);
    if (placeholderSilhouette) placeholderSilhouette->Show();
}

int IdleUpgradeWithAd::LastOpenedIndex() const {
    // Clamped on reading, so that a stored number cannot index past the list: with a last step of
    // 2, a stored 7 reads as 2 and a stored -5 as -1.
    return std::clamp(engine::Preferences::GetInt(lastOpenedIndexName, kNothingOpened), kNothingOpened, LastStep());
}

void IdleUpgradeWithAd::SetLastOpenedIndex(int index) {
    engine::Preferences::SetInt(lastOpenedIndexName, index);
}

int IdleUpgradeWithAd::NextStep() const {
    // Stays on the last step once that is opened: with a last step of 2, 2 + 1 is cut back to 2.
    return std::min(LastOpenedIndex() + 1, LastStep());
}

int IdleUpgradeWithAd::UnlockNextStep() {
    const int next = NextStep();
    SetLastOpenedIndex(next);
    return next;
}

void IdleUpgradeWithAd::EnableRewardedItem() {
    if (countDown) IsComplete() ? countDown->DisableInteraction() : countDown->EnableInteraction();
}

void IdleUpgradeWithAd::DisableItem() {
    if (!countDown) return;
    countDown->DisableInteraction();
    countDown->OnCountDownFinished.Unsubscribe(this);
}

void IdleUpgradeWithAd::OnCountDownFinished() {
    // An item of this kind is offered by its first picture alone; the others show the picture of
    // the coming step and the whole list.
    if (popupType == PopUpType::Item) return OfferPicture(1);
    GameManager::Instance().OnUpgradeItemAdsRequestFromRewardedAreaWithList(
        *this, engine::NameOf(type), itemSprite[NextStep()], describtion, upgradeListInfo, 1);
}

void IdleUpgradeWithAd::OfferPicture(float sizeFactor) {
    GameManager::Instance().OnUpgradeItemAdsRequestFromRewardedArea(*this, engine::NameOf(type), itemSprite.front(),
                                                                    describtion, sizeFactor);
}

// Nothing is stored here, so the same step is offered the next time.
void IdleUpgradeWithAd::OnAdsFail() {
    countDown->StopCountDown();
    GameManager::Instance().ClosedAdRewardeds();
}

void IdleUpgradeWithAd::ItemCompleted() {
    HideSteps();
    idlePlayer = countDown->GetWhoUsedCountDown();
    // Stored now because the delayed OpenUpgradedItem reads the index back to know which step to
    // show.
    UnlockNextStep();
    if (IsComplete()) {
        RemovePad();
        MoveWalkerOutside();
    }
    engine::Tweens::Delay(this, kOpeningDelay, [this] { OpenUpgradedItem(); });
    GameManager::Instance().ClosedAdRewardeds();
    placeHolder->Hide();
}

void IdleUpgradeWithAd::MoveWalkerOutside() {
    const engine::Object& finished = *UpgradeOrderList.back();
    // HideSteps has already hidden this step, so the search must include hidden objects.
    const engine::Vec3 extents = finished.GetBelow<engine::MeshRenderer>(engine::Hidden::Include).WorldBounds().extents;
    engine::Object& walker = idlePlayer->Owner();
    const engine::Vec3 outwards = engine::Normalized(walker.Position() - Owner().Position());
    // Extents are half sizes, and the larger horizontal one sets the distance: extents of (2, 1,
    // 3) put the walker 3 units from the finished step, on the side where they stood.
    walker.SetPosition(finished.Position() + std::max(extents.x, extents.z) * outwards);
}

void IdleUpgradeWithAd::OpenUpgradedItem() {
    const int opened = LastOpenedIndex();
    HideSteps();
    placeHolder->SetActive(opened == kNothingOpened);
    // Just the latest step is shown, in place of those before it; until one is opened, the
    // placeholder stands there.
    if (opened != kNothingOpened) UpgradeOrderList[opened]->Show();
    if (IsComplete()) RemovePad();
    // Rebuilt at each opening, since OnCountDownFinished hands this list out as it stands.
    SetUpgradeList();
}

void IdleUpgradeWithAd::HideSteps() {
    for (const auto& step : UpgradeOrderList) step->Hide();
}

void IdleUpgradeWithAd::RemovePad() {
    countDown->DisableInteraction();
    countDown->Hide();
}

void IdleUpgradeWithAd::SetUpgradeList() {
    const int opened = LastOpenedIndex();
    upgradeListInfo.clear();
    for (int step = 0; step <= LastStep(); ++step) {
        // Steps up to the opened one are marked as owned: with step 1 opened out of three, the
        // marks are true, true, false.
        upgradeListInfo.push_back({opened >= step, itemSprite[step], itemName[step]});
    }
}

void IdleUpgradeWithAd::OnOpeningAnimFinished() {
    // Replaces the list from the content with the particle systems found below the object at this
    // moment; CashIdleAdItem plays its list without this step.
    particlesOnOpened = Owner().AllBelow<engine::ParticleSystem>();
    PlayOpenedParticles();
}

void IdleUpgradeWithAd::PlayOpenedParticles() {
    for (const auto& particles : particlesOnOpened) particles->Play();
}

}  // namespace Game::Idle
