#include "idle/hud/rewarded_panel.h"

#include "engine/describe/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "idle/hud/rewarded_picture.h"

using Game::Idle::RewardedInfo;

void RewardedListItem::Describe(engine::Fields<RewardedListItem>& fields) {
    ENGINE_FIELDS(fields, contentImage, lockStatus, itemName, itemBackground, lockSprite, unlockSprite);
}

void RewardedListItem::SetContent(const RewardedInfo& info, float size) {
    contentImage->SetSprite(info.rewardedSprite, size);
    lockStatus->SetActive(!info.isOpened);
    itemBackground->sprite = info.isOpened ? unlockSprite : lockSprite;
    itemName->text = info.name;
}

void RewardedPanel::Describe(engine::Fields<RewardedPanel>& fields) {
    ENGINE_FIELDS(fields, rewardedList, listItem);
}

void RewardedPanel::OpenRewardedPanel(std::span<const RewardedInfo> steps, float WHMultiplier) {
    while (listItems.size() < steps.size()) listItems.emplace_back(listItem.Instantiate(*rewardedList));
    for (std::size_t row = 0; row < listItems.size(); ++row) {
        listItems[row]->SetActive(row < steps.size());
        if (row < steps.size()) listItems[row]->SetContent(steps[row], WHMultiplier);
    }
}
