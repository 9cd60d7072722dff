#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"
#include "idle/payable_with_ad.h"

class IdleHouse;
class UpgradeItemCounter;

ENGINE_ENUM(UpgradeItemType, Bedroom, Bathroom, Livingroom, Kitchen, BabyRoom, Garden, SportRoom, StudyRoom, DiningRoom,
            ChildBathroom);

/// A room that the walker buys by standing in it, with money or, once the money is gone, with an advertisement.
class IdleUpgradeItem : public engine::Component, public Game::Idle::IPayableWithAd {
public:
    /// A gift box grows and at last opens; a tween room is furnished piece by piece while its wall fades.
    ENGINE_MEMBER_ENUM(AnimType, giftBox, tween);
    enum class OpenType { cash, ads };

    static void Describe(engine::Fields<IdleUpgradeItem>& fields);

    engine::Event<IdleUpgradeItem&> ItemOpened;
    engine::Event<IdleUpgradeItem&> ItemOnUse;

    const std::string& GetItemSaveID() const { return saveID; }
    bool IsItemOpen() const;
    bool IsAdsItem() const { return openType == OpenType::ads; }
    /// Never negative.
    int GetItemLeftCurrency() const;
    /// What the money stream aims at.
    engine::Transform& MoneyTarget() const;

    /// Takes contact from now on, unless it is open.
    void StartVisit();
    /// The switch to `ads` waits until the walker has stepped off.
    void UpdateOpenType(OpenType type);
    /// An advertisement item makes no more offers.
    void DisableRewardedItem();

    void OnUserEnter();
    /// `isCollisionExit` is false when the walker still stands here but cannot pay.
    void OnUserExit(bool isCollisionExit);
    /// True when the payment opened it.
    bool AddCurrency(int amount);

    void OnAdsFail() override;
    void ItemCompleted() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowPaid(int paid);
    void UpdateSubTargets(float ratio);
    void ShowOpen(bool useFx);
    engine::Routine OpenGiftBox(bool useFx);
    void Close();
    void SwitchToAds();
    void SetAdsTime(float seconds);

    AnimType animType = AnimType::giftBox;
    engine::Ref<UpgradeItemCounter> Counter;
    engine::Ref<engine::Animator> GiftBox;
    engine::Ref<engine::Object> OpenTarget;
    engine::Ref<engine::Object> DisableSprite;  ///< Optional.
    engine::Ref<engine::ParticleSystem> openParticle;
    std::vector<engine::Ref<engine::Object>> SubOpenTargets;  ///< Siblings.
    engine::Ref<engine::MeshRenderer> wallRenderer;           ///< Optional.
    engine::Asset<engine::Material> wallMaterial;
    int openPrice = 1;
    float maxGiftScale = 1.5f;
    UpgradeItemType itemType = UpgradeItemType::Bedroom;
    float giftOpenTime = 1.4f;
    float adsOpenTime = 1.8f;
    float openParticleTime = 0.9f;

    engine::Ref<engine::Collider> coll;
    std::string saveID;
    float currentAdsTime = 0;
    bool isAdsOpened = false;       ///< The offer was made during this stay.
    bool isAdsItemUpdated = false;  ///< The switch to `ads` is waiting.
    bool isUserOnItem = false;
    OpenType openType = OpenType::cash;
};
