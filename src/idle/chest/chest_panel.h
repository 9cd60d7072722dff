#pragma once

#include <vector>

#include "game/save/chest_reward_data.h"
#include "game/screens/ui_panel.h"
#include "idle/hud/key_icons.h"

namespace engine {
class Image;
}
namespace Vornic::UI::Widgets {
class CurrencyHudWidget;
}
class Chest;

/// The chest room. One chest holds the current reward and the others some money; each key opens one, and an
/// advertisement buys more keys once a visit.
class ChestPanel : public UIPanel {
public:
    struct RewardIconData {
        static void Describe(engine::Fields<RewardIconData>& fields);

        engine::Asset<engine::Sprite> icon;
        ChestRewardData::RewardTypes type = ChestRewardData::RewardTypes::Plants;
    };

    static void Describe(engine::Fields<ChestPanel>& fields);

    const std::vector<engine::Ref<Chest>>& Chests() const { return chests; }
    int CurrentKeyCount() const { return currentKeyCount; }

    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> noThanksButton;

private:
    void OnInitialize() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    void UpdateKeySprites() { ShowKeys(keys, currentKeyCount); }
    void UpdateChests();
    engine::Asset<engine::Sprite> GetTargetIcon() const;
    /// Lets the chests be opened while there are keys, and shows the ways on once there are none.
    void SetKeyCount(int count);
    /// Lets the chests take clicks while keys are left, and shows the way out when none is.
    void ShowKeysLeft();
    void OnChestClicked(Chest& chest);
    void AddChestMoney(engine::Vec3 chestPosition, int money, bool isRewardedMoney);

    void RetryButtonClicked();
    void NoThanksButtonClicked();
    void OnRewardedVideoResult(bool earned);

    engine::Ref<engine::Object> contents;
    engine::Ref<engine::Object> buttonsParent;
    engine::Ref<engine::Image> prizeIcon;
    engine::Ref<Vornic::UI::Widgets::CurrencyHudWidget> curreny;
    KeyIcons keys;
    std::vector<RewardIconData> icons;
    int defaultKeyCount = 3;

    std::vector<engine::Ref<Chest>> chests;
    int currentKeyCount = 0;
    bool isRewardedUsed = false;
};
