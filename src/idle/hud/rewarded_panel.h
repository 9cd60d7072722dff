#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "idle/payable_with_ad.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class RewardedPicture;

/// One step in the list of an offer.
class RewardedListItem : public engine::Component {
public:
    static void Describe(engine::Fields<RewardedListItem>& fields);

    /// The step that the advertisement pays for is `offered`: it shows as open, with the advertisement's sign.
    void SetContent(const Game::Idle::RewardedInfo& info, float size, bool offered);

private:
    engine::Ref<RewardedPicture> contentImage;
    engine::Ref<engine::Object> lockStatus;
    engine::Ref<engine::Object> offeredStatus;  ///< Optional.
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Image> itemBackground;
    engine::Asset<engine::Sprite> lockSprite;
    engine::Asset<engine::Sprite> unlockSprite;
};

/// Lists the steps of an object that advertisements unlock. Its rows are made on demand and used again.
class RewardedPanel : public engine::Component {
public:
    static void Describe(engine::Fields<RewardedPanel>& fields);

    void OpenRewardedPanel(std::span<const Game::Idle::RewardedInfo> steps, float WHMultiplier);
    void HideRewardedPanel() { OpenRewardedPanel({}, 1); }

private:
    engine::Ref<engine::Object> rewardedList;
    engine::Template<RewardedListItem> listItem;

    std::vector<engine::Ref<RewardedListItem>> listItems;
};
