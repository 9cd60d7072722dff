/*
 * Runs the bonus wheel as a loop: the arrow turns from the first frame, pressing the plate freezes
 * it and starts the countdown, and a finished countdown asks for an advertisement. Stepping off,
 * or an advertisement without a reward, sets the arrow turning again. A reward pays the bonus and
 * then removes the wheel.
 */
#include "idle/extras/multiplier.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_player.h"
#include "game/flow/game_marketing.h"
#include "game/runner/player/player_manager.h"
#include "idle/count_down_idle_area.h"
#include "idle/extras/multiplier_button.h"

namespace {

constexpr float kHighestAngle = 50;
constexpr float kDisappearDelay = 0.2f;

/// A run that lost money earns nothing, rather than losing it again.
int Bonus(std::int64_t runMoney, int multiplier) {
    // The run's own money is left out of the bonus: 200 at a multiplier of 3 gives 400, and a
    // multiplier of 1 gives 0. The product is formed in 64 bits and clamped before the cast, so a
    // large one ends at the int limit.
    return static_cast<int>(std::clamp<std::int64_t>(runMoney * (multiplier - 1), 0, std::numeric_limits<int>::max()));
}

}  // namespace

void Multiplier::MultiplierPairs::Describe(engine::Fields<MultiplierPairs>& fields) {
    ENGINE_FIELDS(fields, minMaxRotValue, multiplierCount);
}

void Multiplier::Describe(engine::Fields<Multiplier>& fields) {
    ENGINE_FIELDS(fields, button, countDown, ArrowParentRotate, disappearParticle, ArrowParentTransform, visual,
                  multiplierSlots);
}

void Multiplier::OnCreate() {
    button->OnPressedIn.Subscribe(this, &Multiplier::ButtonPressedIn);
    button->OnPressedOut.Subscribe(this, &Multiplier::ButtonPressedOut);
    countDown->OnCountDownFinished.Subscribe(this, &Multiplier::ShowAd);
}

void Multiplier::StartArrow() {
    ArrowParentRotate->Play();
}

void Multiplier::StopArrow() {
    ArrowParentRotate->Pause();
    float angle = ArrowParentTransform->LocalAngles().z;
    // Brings the angle into the range the slots are written in: 300 becomes -60, while 50 stays
    // 50.
    if (angle > kHighestAngle) angle -= 360;

    const auto slot = std::ranges::find_if(multiplierSlots, [angle](const MultiplierPairs& pair) {
        return pair.minMaxRotValue.x < angle && angle <= pair.minMaxRotValue.y;
    });
    // An angle that falls between the slots counts as 1, which pays no bonus.
    currentMultiplier = slot != multiplierSlots.end() ? slot->multiplierCount : 1;
}

void Multiplier::ButtonPressedIn(PlayerManager& player) {
    // Kept because the advertisement's answer arrives later and does not name the player.
    idlePlayer = player;
    countDown->StartCountDown();
    StopArrow();
}

void Multiplier::ButtonPressedOut() {
    countDown->StopCountDown();
    StartArrow();
}

void Multiplier::ShowAd() {
    GameAds::ShowRewarded(
        this, [this](bool earned) { AddMultiplier(earned); }, "MultiplierRewarded", "in_game");
}

void Multiplier::AddMultiplier(bool isRewardedSeen) {
    if (!isRewardedSeen) return ButtonPressedOut();
    if (!idlePlayer) return;
    // Paid before StopArrow below, which reads the slot anew and may change currentMultiplier.
    idlePlayer->AddRewardedMoney(Bonus(PlayerManager::GetLastGameMoney(), currentMultiplier));
    // From here the plate ignores the walker stepping off, so that cannot start the arrow again.
    button->SetInteractable(false);
    StopArrow();
    engine::Tweens::Delay(this, kDisappearDelay, [this] { DisableMultiplier(); });
}

void Multiplier::DisableMultiplier() {
    visual->Hide();
    disappearParticle->Play();
}
