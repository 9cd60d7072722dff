#pragma once

#include <string>
#include <vector>

#include "engine/describe/enum.h"
#include "engine/scene/component.h"
#include "idle/payable_with_ad.h"

class CountDownIdleArea;
class MultiplierButton;

namespace Game::Idle {

/// An object of the idle area that grows by one step for each advertisement watched on its pad.
class IdleUpgradeWithAd : public engine::Component, public IPayableWithAd {
public:
    /// The names are stored keys.
    ENGINE_MEMBER_ENUM(AdItemType, Pet, Cash, Pool, Park, Bar, DJArea, Barbeque);
    /// An offer shows one picture, or the list of all steps.
    enum class PopUpType { Item, List };

    static void Describe(engine::Fields<IdleUpgradeWithAd>& fields);

    /// At the start and at the end of a visit.
    void EnableRewardedItem();
    void DisableItem();

    void OnAdsFail() override;
    void ItemCompleted() override;

    /// -1 while nothing is unlocked. A stored index outside the steps counts as the nearest.
    int LastOpenedIndex() const;

    AdItemType type = AdItemType::Pool;
    std::vector<engine::Asset<engine::Sprite>> itemSprite;  ///< One for each step.
    std::string describtion;                                ///< The text of a single-picture offer.

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Makes the offer.
    virtual void OnCountDownFinished();
    /// Shows what is stored.
    virtual void OpenUpgradedItem();

    void OfferPicture(float sizeFactor);
    void SetLastOpenedIndex(int index);
    /// Stores the next step, and gives its index.
    int UnlockNextStep();
    bool IsComplete() const { return LastOpenedIndex() == LastStep(); }
    void HideSteps();
    void RemovePad();
    void SetUpgradeList();
    void PlayOpenedParticles();

    std::vector<engine::Ref<engine::Object>> UpgradeOrderList;  ///< The steps.
    engine::Ref<engine::Object> placeHolder;
    engine::Ref<CountDownIdleArea> countDown;  ///< Unset for what is owned from the start.

    PopUpType popupType = PopUpType::List;
    std::string lastOpenedIndexName;
    engine::Ref<PlayerManager> idlePlayer;  ///< The walker who last used the pad.

private:
    void CheckSteps() const;
    int LastStep() const { return static_cast<int>(UpgradeOrderList.size()) - 1; }
    int NextStep() const;
    void MoveWalkerOutside();
    void OnOpeningAnimFinished();

    engine::Ref<engine::Object> placeholderSilhouette;  ///< Optional.
    engine::Ref<MultiplierButton> physicalButton;
    std::vector<std::string> itemName;
    std::vector<engine::Ref<engine::ParticleSystem>> particlesOnOpened;

    std::vector<RewardedInfo> upgradeListInfo;
};

}  // namespace Game::Idle
