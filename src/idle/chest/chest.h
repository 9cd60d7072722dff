#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace engine {
class Image;
class Text;
class TweenPlayer;
}  // namespace engine

/// One chest of the chest room. The button on its object opens it.
class Chest : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(ChestType, Money, Reward);

    static void Describe(engine::Fields<Chest>& fields);

    engine::Event<Chest&> ChestClicked;

    /// Shuts it, ready to be opened.
    void ResetChest();
    void SetRewardChest(engine::Asset<engine::Sprite> icon);
    void SetMoneyChest(int moneyPrize);

    ChestType GetChestType() const { return chestType; }
    int CurrentMoney() const { return currentMoney; }
    bool IsOpened() const { return isOpened; }

    bool isActiveChest = false;  ///< There is a key for it.

private:
    void OnCreate() override;

    void OnClicked();
    void UpdateIcons();

    engine::Ref<engine::TweenPlayer> coverAnim;
    engine::Ref<engine::Image> rewaredIcon;
    engine::Ref<engine::Object> prizeIcon;  ///< What an opened money chest shows.
    engine::Ref<engine::Text> prizeText;

    ChestType chestType = ChestType::Money;
    int currentMoney = 0;
    bool isOpened = false;
};

/// Shows its object whenever another one shows: what stands behind an opened chest's prize.
class ShowsAlong : public engine::Component {
public:
    static void Describe(engine::Fields<ShowsAlong>& fields);

private:
    void OnAfterFrame() override;

    engine::Ref<engine::Object> leader;
    engine::Ref<engine::Object> follower;
};
