/*
 * Draws an offer's sprite at a multiple of the image's original size.
 */
#include "idle/hud/rewarded_picture.h"

#include "engine/ui/box.h"
#include "engine/ui/image.h"

void RewardedPicture::SetSprite(engine::Asset<engine::Sprite> sprite, float sizeFactor) {
    auto& box = Owner().Get<engine::Box>();
    // Measured once, before the first resize: on a width of 100, factors 1.5 and then 0.5 give 150
    // and 50, not 75.
    if (!defaultSizeOfRewardedSprite) defaultSizeOfRewardedSprite = box.Size();
    box.SetSize(*defaultSizeOfRewardedSprite * sizeFactor);
    Owner().Get<engine::Image>().sprite = std::move(sprite);
}
