/*
 * Fills a list of unlockable steps from a span, one row for each step. The panel grows its rows to
 * the longest list seen, picks the one step on offer and hands each step to its row, which chooses
 * between the locked, open and offered looks.
 */
#include "idle/hud/rewarded_panel.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "idle/hud/rewarded_picture.h"

using Game::Idle::RewardedInfo;

void RewardedListItem::Describe(engine::Fields<RewardedListItem>& fields) {
    ENGINE_FIELDS(fields, contentImage, lockStatus, offeredStatus, itemName, itemBackground, lockSprite, unlockSprite);
}

void RewardedListItem::SetContent(const RewardedInfo& info, float size, bool offered) {
    contentImage->SetSprite(info.rewardedSprite, size);
    // The offered step is still closed, yet it shows neither the lock nor the locked background.
    lockStatus->SetActive(!info.isOpened && !offered);
    if (offeredStatus) offeredStatus->SetActive(offered);
    itemBackground->sprite = info.isOpened || offered ? unlockSprite : lockSprite;
    itemName->text = info.name;
}

void RewardedPanel::Describe(engine::Fields<RewardedPanel>& fields) {
    ENGINE_FIELDS(fields, rewardedList, listItem);
}

void RewardedPanel::OpenRewardedPanel(std::span<const RewardedInfo> steps, float WHMultiplier) {
    while (listItems.size() < steps.size()) listItems.emplace_back(listItem.Instantiate(*rewardedList));
    // The advertisement pays for the first step that is not open yet.
    const auto offered = std::ranges::find(steps, false, &RewardedInfo::isOpened) - steps.begin();
    // With steps open, open, closed, closed, row 2 is offered and row 3 is locked. If all four are
    // open, `offered` is 4 and matches no row. Rows past the end are turned off, which for an
    // empty span means all of them.
    for (std::size_t row = 0; row < listItems.size(); ++row) {
        listItems[row]->SetActive(row < steps.size());
        if (row < steps.size()) {
            listItems[row]->SetContent(steps[row], WHMultiplier, static_cast<std::ptrdiff_t>(row) == offered);
        }
    }
}
