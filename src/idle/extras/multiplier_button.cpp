/*
 * Turns trigger contacts of the player's layer into one press and one release, and slides the
 * plate to match. The _isPressed flag pairs the two events.
 */
#include "idle/extras/multiplier_button.h"

#include "engine/describe/fields.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/runner/player/player_manager.h"

namespace {

constexpr float kSlideTime = 0.5f;

}  // namespace

void MultiplierButton::Describe(engine::Fields<MultiplierButton>& fields) {
    ENGINE_FIELDS(fields, pressTo, buttonPressable);
}

void MultiplierButton::OnCreate() {
    // The resting height comes from the scene, so it has to be read before the first slide.
    pressFrom = buttonPressable->LocalPosition().y;
}

void MultiplierButton::Disable() {
    interactable = false;
    buttonPressable->Parent()->Hide();
}

bool MultiplierButton::ReactsTo(const engine::Collider& other) const {
    return interactable && other.Owner().Layer() == Layers::Player;
}

void MultiplierButton::OnTriggerEnter(engine::Collider& other) {
    if (_isPressed || !ReactsTo(other)) return;
    // The result is used unchecked: a collider on the player's layer needs a PlayerManager to be
    // found from its object.
    const engine::Ref<PlayerManager> walker = other.Owner().FindAbove<PlayerManager>();
    OnPressedIn.Raise(*walker);
    _isPressed = true;
    SlidePlate(pressFrom, pressTo);
}

void MultiplierButton::OnTriggerExit(engine::Collider& other) {
    if (!_isPressed || !ReactsTo(other)) return;
    OnPressedOut.Raise();
    _isPressed = false;
    SlidePlate(pressTo, pressFrom);
}

void MultiplierButton::SlidePlate(float from, float to) {
    // An unfinished slide is dropped first, or two tweens would pull at the same height. The plate
    // then starts from the full end position, even if it was halfway.
    currentTween.Kill();
    buttonPressable->SetLocalY(from);
    currentTween = engine::Tweens::LocalMoveY(buttonPressable, to, kSlideTime);
}
