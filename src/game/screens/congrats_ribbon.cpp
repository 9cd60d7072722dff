#include "game/screens/congrats_ribbon.h"

#include "engine/describe/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

void CongratsRibbon::Describe(engine::Fields<CongratsRibbon>& fields) {
    ENGINE_FIELDS(fields, ribbon, scaler);
}

void CongratsRibbon::StartCongrats() {
    constexpr float kPhaseTime = 0.5f;
    _ribbonSequence.Kill();
    _ribbonSequence = engine::Tweens::Sequence(this);
    _ribbonSequence.Append(engine::Tweens::Scale(ribbon->Owner(), scaler, kPhaseTime).SetEase(engine::Ease::OutSine))
        .AppendInterval(kPhaseTime)
        .Append(engine::Tweens::Scale(ribbon->Owner(), 0.0f, kPhaseTime).SetEase(engine::Ease::InSine));
}

void GivesWayToRibbon::Describe(engine::Fields<GivesWayToRibbon>& fields) {
    ENGINE_FIELDS(fields, ribbon, headline);
}

void GivesWayToRibbon::OnAfterFrame() {
    const bool shows = !ribbon->IsUp();
    if (headline->IsActiveSelf() != shows) headline->SetActive(shows);
}
