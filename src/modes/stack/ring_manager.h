#pragma once

#include "modes/stack/color_changers.h"
#include "modes/stack/stack_piece.h"

class RingUpgrader;

/// One ring, from rough rock to set stone: carried in the line or lying on the road.
class RingManager : public UpgradablePiece<RingKind> {
public:
    static void Describe(engine::Fields<RingManager>& fields);

    void OpenRingItem(const RingData& data);
    RingData GetData() const { return {current, isShiny}; }
    ColorType CurrentRingColor() const { return current.colorType; }
    /// Grows the stones by one merged ring.
    void ScaleDiamond();

private:
    bool MeetUpgrader(const engine::Object& machine) override;

    void UpgradeState(RingUpgrader& upgrader);
    void UpgradeShape(ShapeType shape);
    void UpgradeColor(const RingUpgrader& upgrader);
    void UpgradeShine(const RingUpgrader& upgrader);
    void UpdateColorAndShiny(const Item& part);
    void Polish(RingShinyMaker& maker);

    engine::Ref<engine::ParticleSystem> shapeParticleRock;
    engine::Ref<engine::ParticleSystem> shapeParticleDiomand;
    engine::Ref<engine::ParticleSystem> shineParticle;
    std::vector<engine::Ref<engine::Transform>> finalDiamonds;
    float perScale = 1;
    float scaleTime = 0;
    engine::Ease tweenType = engine::Ease::OutQuad;

    bool isShiny = false;
};
