#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace engine {
class TweenPlayer;
}
class CountDownIdleArea;
class MultiplierButton;

/// The wheel. Stepping on its plate stops the arrow, and an advertisement then multiplies the last run's money.
class Multiplier : public engine::Component {
public:
    struct MultiplierPairs {
        static void Describe(engine::Fields<MultiplierPairs>& fields);

        engine::Vec2 minMaxRotValue;  ///< The arrow's angle lies above x and up to y, within -310 to 50.
        int multiplierCount = 1;
    };

    static void Describe(engine::Fields<Multiplier>& fields);

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartArrow(); }

    void StartArrow();
    void StopArrow();
    void ButtonPressedIn(PlayerManager& player);
    void ButtonPressedOut();
    void ShowAd();
    void AddMultiplier(bool isRewardedSeen);
    void DisableMultiplier();

    engine::Ref<MultiplierButton> button;
    engine::Ref<CountDownIdleArea> countDown;  ///< Only a timed fill.
    engine::Ref<engine::TweenPlayer> ArrowParentRotate;
    engine::Ref<engine::ParticleSystem> disappearParticle;
    engine::Ref<engine::Transform> ArrowParentTransform;
    engine::Ref<engine::Object> visual;
    std::vector<MultiplierPairs> multiplierSlots;

    int currentMultiplier = 1;
    engine::Ref<PlayerManager> idlePlayer;
};
