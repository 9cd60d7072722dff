/*
 * Keeps one chest's contents and open state, and follows a click through to its prize. The owner
 * first resets the chest and then fills it with money or a reward; a click plays the cover, tells
 * ChestClicked's listeners and locks the button. ShowsAlong separately copies one object's
 * visibility to another.
 */
#include "idle/chest/chest.h"

#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void Chest::Describe(engine::Fields<Chest>& fields) {
    ENGINE_FIELDS(fields, coverAnim, rewaredIcon, prizeIcon, prizeText);
}

void Chest::OnCreate() {
    Owner().Get<engine::Button>().onClick.Subscribe(this, &Chest::OnClicked);
}

void Chest::ResetChest() {
    isOpened = false;
    isActiveChest = true;
    UpdateIcons();
    coverAnim->Rewind();
}

void Chest::SetRewardChest(engine::Asset<engine::Sprite> icon) {
    chestType = ChestType::Reward;
    rewaredIcon->sprite = std::move(icon);
}

void Chest::SetMoneyChest(int moneyPrize) {
    chestType = ChestType::Money;
    currentMoney = moneyPrize;
    prizeText->SetNumber(moneyPrize);
}

void Chest::OnClicked() {
    if (isOpened || !isActiveChest) return;
    engine::Log::Info("{} Clicked", engine::NameOf(chestType));
    rewaredIcon->SetActive(chestType == ChestType::Reward);
    prizeIcon->SetActive(chestType == ChestType::Money);
    coverAnim->Play();
    // Listeners run before isOpened is set, so IsOpened() still gives false for this chest while
    // they handle the click.
    ChestClicked.Raise(*this);
    isOpened = true;
    UpdateIcons();
}

void Chest::UpdateIcons() {
    Owner().Get<engine::Button>().SetInteractable(!isOpened);
    rewaredIcon->SetActive(isOpened && chestType == ChestType::Reward);
    prizeIcon->SetActive(isOpened && chestType == ChestType::Money);
}

void ShowsAlong::Describe(engine::Fields<ShowsAlong>& fields) {
    ENGINE_FIELDS(fields, leader, follower);
}

void ShowsAlong::OnAfterFrame() {
    const bool shows = leader->IsActive();
    // Compares the follower's own flag, so SetActive is called only when the two differ.
    if (follower->IsActiveSelf() != shows) follower->SetActive(shows);
}
