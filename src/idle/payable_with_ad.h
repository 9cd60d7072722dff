#pragma once

#include <string>

#include "engine/describe/forward.h"
#include "game/forward.h"

namespace Game::Idle {

/// Anything that a rewarded advertisement can pay for. Every offer ends in exactly one of the two calls.
class IPayableWithAd {
public:
    virtual ~IPayableWithAd() = default;

    /// The offer was declined or closed, or the advertisement did not pay out.
    virtual void OnAdsFail() = 0;
    virtual void ItemCompleted() = 0;
};

/// One step of an object that advertisements unlock, as the offer's list shows it.
struct RewardedInfo {
    bool isOpened = false;
    engine::Asset<engine::Sprite> rewardedSprite;
    std::string name;
};

}  // namespace Game::Idle
