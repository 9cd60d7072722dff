/*
 * Runs a visit to the chest room. Showing the panel hands out the keys and fills the chests; each
 * accepted click spends a key, pays the prize and refreshes what can be pressed. When the keys are
 * gone, the player either watches an advertisement for a fresh set, once a visit, or leaves
 * through the game manager. currentKeyCount and isRewardedUsed together decide which buttons show.
 */
#include "idle/chest/chest_panel.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_marketing.h"
#include "game/save/player_save_data.h"
#include "idle/chest/chest.h"
#include "widgets/currency_hud_widget.h"

namespace {

constexpr int kChestMoney = 100;
constexpr int kChestMoneyParticles = 5;
constexpr int kRewardMoneyParticles = 50;

}  // namespace

void ChestPanel::RewardIconData::Describe(engine::Fields<RewardIconData>& fields) {
    ENGINE_FIELDS(fields, icon, type);
}

void ChestPanel::Describe(engine::Fields<ChestPanel>& fields) {
    fields.Base<UIPanel>();
    ENGINE_FIELDS(fields, contents, buttonsParent, prizeIcon, retryButton, continueButton, noThanksButton, curreny,
                  keys, icons, defaultKeyCount);
}

void ChestPanel::OnInitialize() {
    contents->Hide();
    chests = Owner().AllBelow<Chest>();
    retryButton->onClick.Subscribe(this, &ChestPanel::RetryButtonClicked);
    noThanksButton->onClick.Subscribe(this, &ChestPanel::NoThanksButtonClicked);
    continueButton->onClick.Subscribe(this, &ChestPanel::NoThanksButtonClicked);
    for (const auto& chest : chests) chest->ChestClicked.Subscribe(this, &ChestPanel::OnChestClicked);
}

void ChestPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    isRewardedUsed = false;
    contents->Show();
    prizeIcon->sprite = GetTargetIcon();
    curreny->SetCurrencyAmount(PlayerSaveData::GetMoney());
    SetKeyCount(defaultKeyCount);
    UpdateChests();
}

void ChestPanel::OnHidePanel() {
    UIPanel::OnHidePanel();
    contents->Hide();
    for (const auto& chest : chests) chest->ResetChest();
}

void ChestPanel::UpdateChests() {
    const int rewardIndex = engine::Random().Range(0, static_cast<int>(chests.size()));
    for (int index = 0; const auto& chest : chests) {
        chest->ResetChest();
        // The old value of index is compared: with a rewardIndex of 2, the third chest gets the
        // reward and the others 100 money each.
        index++ == rewardIndex ? chest->SetRewardChest(GetTargetIcon()) : chest->SetMoneyChest(kChestMoney);
    }
}

engine::Asset<engine::Sprite> ChestPanel::GetTargetIcon() const {
    const auto found = std::ranges::find(icons, ChestRewardData::GetTargetReward(), &RewardIconData::type);
    // A reward type without an entry in icons gives a null sprite.
    return found != icons.end() ? found->icon : nullptr;
}

void ChestPanel::SetKeyCount(int count) {
    currentKeyCount = count;
    UpdateKeySprites();
    ShowKeysLeft();
}

void ChestPanel::ShowKeysLeft() {
    const int count = currentKeyCount;
    for (const auto& chest : chests) chest->isActiveChest = count > 0;

    buttonsParent->SetActive(count <= 0);
    continueButton->SetActive(isRewardedUsed);
    retryButton->SetActive(!isRewardedUsed);
    noThanksButton->SetActive(!isRewardedUsed);
}

void ChestPanel::OnChestClicked(Chest& chest) {
    // With three keys the count goes 2, 1, 0, and at 0 ShowKeysLeft below stops the chests and
    // shows the buttons.
    --currentKeyCount;
    UpdateKeySprites();
    if (chest.GetChestType() == Chest::ChestType::Money) {
        AddChestMoney(chest.Owner().Position(), chest.CurrentMoney(), false);
    } else if (ChestRewardData::GetTargetReward() == ChestRewardData::RewardTypes::Money) {
        // SetRewardChest stores no amount in the chest, so the sum comes from ChestRewardData and
        // not from CurrentMoney().
        AddChestMoney(chest.Owner().Position(), ChestRewardData::MoneyReward, true);
    } else {
        gameManager->OnChestRewardedEarned();
    }
    ShowKeysLeft();
}

void ChestPanel::AddChestMoney(engine::Vec3 chestPosition, int money, bool isRewardedMoney) {
    // The full sum goes to the save data before the animation starts, so the payment doesn't wait
    // for it.
    PlayerSaveData::AddMoney(money);
    curreny->SetGroupParticleCount(isRewardedMoney ? kRewardMoneyParticles : kChestMoneyParticles);
    curreny->AddCurrencyWithAnimation(money, engine::Vec2(chestPosition));
}

void ChestPanel::RetryButtonClicked() {
    const auto onResult = [this](bool earned) { OnRewardedVideoResult(earned); };
    GameAds::ShowRewarded(this, onResult, "ChestPanel", "Retry");
}

void ChestPanel::NoThanksButtonClicked() {
    gameManager->OnChestCompleted();
}

void ChestPanel::OnRewardedVideoResult(bool earned) {
    if (!IsShown()) return;  // The player left while the advertisement was awaited.
    // An advertisement that earned nothing ends the visit just as the no-thanks button does.
    if (!earned) return gameManager->OnChestCompleted();

    isRewardedUsed = true;
    // isRewardedUsed must already be set, so that at the next 0 only the continue button shows.
    // The chests are not refilled: those opened stay open, and the new keys are for the rest.
    SetKeyCount(defaultKeyCount);
    gameManager->OnChestADSSuccess();
}
