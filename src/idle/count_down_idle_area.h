#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/forward.h"

namespace engine {
class BoxCollider;
class Image;
}  // namespace engine

/// A pad that counts down, in unscaled time, while the walker stands on it. Without a collider it is only a fill.
class CountDownIdleArea : public engine::Component {
public:
    static void Describe(engine::Fields<CountDownIdleArea>& fields);

    /// Comes once for each stay on the pad.
    engine::Event<> OnCountDownFinished;

    bool Interactable() const { return interactable; }
    void EnableInteraction() { SetInteraction(true); }
    void DisableInteraction() { SetInteraction(false); }

    void StartCountDown();
    void StopCountDown();
    /// Shows the fill full.
    void DisableCountDown() { UpdateCounterRatio(1); }
    void UpdateCounterRatio(float ratio);
    void LabelActiveStatus(bool shown);

    /// Null until someone has stepped on it.
    engine::Ref<PlayerManager> GetWhoUsedCountDown() const { return idlePlayer; }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetInteraction(bool on);

    float countDownTime = 1.5f;
    engine::Ref<engine::Image> countdownFiller;
    engine::Ref<engine::Object> text;  ///< The label; optional.

    engine::Ref<engine::BoxCollider> coll;
    engine::Ref<PlayerManager> idlePlayer;
    engine::Tween countDown;
    bool isInTheArea = false;
    bool interactable = true;
};
