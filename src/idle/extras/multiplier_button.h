#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/forward.h"

/// A pressure plate that sinks while the walker stands on it.
class MultiplierButton : public engine::Component {
public:
    static void Describe(engine::Fields<MultiplierButton>& fields);

    engine::Event<PlayerManager&> OnPressedIn;
    engine::Event<> OnPressedOut;

    void Enable() { SetInteractable(true); }
    /// Stops reacting, and hides the plate together with its frame.
    void Disable();
    void SetInteractable(bool on) { interactable = on; }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool ReactsTo(const engine::Collider& other) const;
    void SlidePlate(float from, float to);

    float pressTo = 0;  ///< Local height of the pressed plate.
    engine::Ref<engine::Transform> buttonPressable;

    float pressFrom = 0;
    bool interactable = true;
    bool _isPressed = false;
    engine::Tween currentTween;
};
