/*
 * Plays the ribbon's swell, rest and shrink as one tween sequence, 1.5 seconds in all, and starts
 * it over when game time runs again after a standstill during it.
 */
#include "game/screens/congrats_ribbon.h"

#include <utility>

#include "engine/describe/fields.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

void CongratsRibbon::Describe(engine::Fields<CongratsRibbon>& fields) {
    ENGINE_FIELDS(fields, ribbon, scaler);
}

void CongratsRibbon::StartCongrats() {
    constexpr float kPhaseTime = 0.5f;
    // A repeated start drops the earlier sequence, so that two never scale the same ribbon.
    _ribbonSequence.Kill();
    _ribbonSequence = engine::Tweens::Sequence(this);
    _ribbonSequence.Append(engine::Tweens::Scale(ribbon->Owner(), scaler, kPhaseTime).SetEase(engine::Ease::OutSine))
        .AppendInterval(kPhaseTime)
        .Append(engine::Tweens::Scale(ribbon->Owner(), 0.0f, kPhaseTime).SetEase(engine::Ease::InSine));
}

void CongratsRibbon::OnFrame() {
    if (!_ribbonSequence.IsPlaying()) return;
    if (engine::Time::Scale() == 0) {
        _isStopped = true;
    } else if (std::exchange(_isStopped, false)) {
        StartCongrats();
    }
}
