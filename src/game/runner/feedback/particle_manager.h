#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

/// Plays a character's particle effects. A character may lack those it has no use for.
class ParticleManager : public engine::Component {
public:
    static void Describe(engine::Fields<ParticleManager>& fields);

    void StartHairChangerParticle();
    void StartShowerParticle();
    void StartMudParticle();
    void SmokeParticle();
    void StartBadFootPrint();

    /// Each smell drives the other out.
    void StartBadSmell();
    void StartGoodSmell();
    void StopBadSmall();

    void SlideOnIce();
    void SlideFinishedOnIce();

    void StartSpeedParticles(bool speedBoost);
    void StopSpeedParticle();

private:
    engine::Ref<engine::ParticleSystem> badSmellParticle, badFootPrintParticle, goodSmellParticle, speedUpParticle,
        speedDownParticle, smokeParticle, hairChangeParticle, showerParticle, mudParticle, iceSlideParticle;
};
