#pragma once

#include "modes/stack/stack_piece.h"

/// One cake: carried in the line, lying on the road, or a tier on show in the idle area.
class CakeManager : public UpgradablePiece<CakeKind> {
public:
    /// Where a tier sits on the one below it, and its size beside that one's.
    static constexpr float kTierHeight = 0.5f;
    static constexpr float kTierScale = 0.85f;

    static void Describe(engine::Fields<CakeManager>& fields);

    void OpenCakeItem(const CakeData& data);
    CakeData GetData() const { return current; }
    ColorType CurrentCakeColor() const { return current.colorType; }
    void Lean(float amount) { rigBone->SetLocalY(amount); }

    engine::Ref<engine::Object> topPolish;  ///< Crowns the top tier of a finished cake.

private:
    bool MeetUpgrader(const engine::Object& machine) override;

    void UpgradeState(UpgradeType state);
    void UpgradeShape(ShapeType shape);
    void UpgradeColor(UpgradeType target, ColorType color);
    /// Gives the baked part, if it is shown, the cake's colour.
    void ShowColor();

    engine::Ref<engine::Transform> rigBone;
    engine::Ref<engine::ParticleSystem> shapeParticle;
    engine::Ref<engine::ParticleSystem> bakeParticle;
};
