#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/forward.h"

/// The picture of an offer, on the image of its object. Each offer says how large it wants to be drawn.
class RewardedPicture : public engine::Component {
public:
    /// `sizeFactor` multiplies the size that the content gave the image.
    void SetSprite(engine::Asset<engine::Sprite> sprite, float sizeFactor);

private:
    std::optional<engine::Vec2> defaultSizeOfRewardedSprite;
};
