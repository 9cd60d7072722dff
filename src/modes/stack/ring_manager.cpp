/*
 * Opens a ring's look from its data and changes it as the ring meets machines. MeetUpgrader raises
 * the price and picks one upgrade by the machine's type; that upgrade alters the active parts and
 * raises ItemUpgraded, on which StackController refreshes the totals and pulses the piece. The
 * colour and the shine are kept apart from the parts, so that parts opened later can take them on.
 */
#include "modes/stack/ring_manager.h"

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "modes/stack/upgraders.h"

namespace {

constexpr auto kRock = RingKind::UpgradeType::state1;
constexpr auto kCutStone = RingKind::UpgradeType::state2;

}  // namespace

void RingManager::Describe(engine::Fields<RingManager>& fields) {
    fields.Base<UpgradablePiece>();
    ENGINE_FIELDS(fields, shapeParticleRock, shapeParticleDiomand, shineParticle);
    ENGINE_FIELDS(fields, finalDiamonds, perScale, scaleTime, tweenType);
}

void RingManager::OpenRingItem(const RingData& data) {
    // Set before the loop, as UpdateColorAndShiny reads it to decide whether to polish.
    isShiny = data.isShiny;
    OpenLook(data);
    for (const Item* part : ActiveItems()) UpdateColorAndShiny(*part);
}

void RingManager::ScaleDiamond() {
    for (const auto& stone : finalDiamonds) {
        // Works from the scale at the time of the call, so merges compound: with perScale 1.1, a
        // stone at 1 grows to 1.1, and from there to 1.21.
        engine::Tweens::Scale(stone, stone->LocalScale() * perScale, scaleTime).SetEase(tweenType);
    }
}

bool RingManager::MeetUpgrader(const engine::Object& machine) {
    auto* upgrader = machine.Find<RingUpgrader>();
    if (!upgrader) return false;

    // Comes before the upgrade, because StackController reads CurrentPrice while ItemUpgraded is
    // being raised.
    RaisePrice();
    switch (upgrader->upgraderType) {
        case RingUpgrader::UpgraderType::type: UpgradeState(*upgrader); break;
        case RingUpgrader::UpgraderType::shape: UpgradeShape(upgrader->shapeType); break;
        case RingUpgrader::UpgraderType::color: UpgradeColor(*upgrader); break;
        case RingUpgrader::UpgraderType::shiny: UpgradeShine(*upgrader); break;
    }
    return true;
}

void RingManager::UpgradeState(RingUpgrader& upgrader) {
    const int opened = OpenState(upgrader.upgradeType);
    if (opened == 0) return;
    UpdateColorAndShiny(*ActiveItems().at(0));
    if (CurrentUpgradeType() == kCutStone) shapeParticleRock->Play();
    upgrader.StartAnim();
    // Once for each part opened: if OpenState returns 3, listeners hear of this ring three times.
    for (int part = 0; part < opened; ++part) ItemUpgraded.Raise(*this);
}

void RingManager::UpgradeShape(ShapeType shape) {
    const std::vector<Item*>& parts = ActiveItems();
    // Looks for the new shape at the first active part's own stage; without such a part or shape,
    // nothing changes and no event is raised.
    Item* reshaped = parts.empty() ? nullptr : FindItem(parts.front()->upgradeType, shape);
    if (!reshaped) return;

    parts.front()->SetItemState(false, false);
    reshaped->SetItemState(true, true);
    current.shapeType = shape;
    UpdateColorAndShiny(*reshaped);
    if (reshaped->upgradeType == kCutStone) shapeParticleDiomand->Play();
    if (reshaped->upgradeType == kRock) shapeParticleRock->Play();
    ItemUpgraded.Raise(*this);
}

void RingManager::UpgradeColor(const RingUpgrader& upgrader) {
    // Stored even if the machine paints none of the active parts, so GetData and later openings
    // still carry it.
    current.colorType = upgrader.colorType;
    for (const Item* part : ActiveItems()) {
        if (upgrader.Paints(part->upgradeType)) part->Owner().Get<RingColorChanger>().ChangeColor(CurrentRingColor());
    }
    ItemUpgraded.Raise(*this);
}

void RingManager::UpgradeShine(const RingUpgrader& upgrader) {
    isShiny = true;
    for (const Item* part : ActiveItems()) {
        if (upgrader.Paints(part->upgradeType)) Polish(part->Owner().Get<RingShinyMaker>());
    }
    ItemUpgraded.Raise(*this);
}

void RingManager::UpdateColorAndShiny(const Item& part) {
    if (auto* changer = part.Owner().Find<RingColorChanger>()) changer->ChangeColor(CurrentRingColor());
    // Runs after the colour changer, so that where both write the same slot the polished material
    // stays.
    if (auto* maker = part.Owner().Find<RingShinyMaker>(); maker && isShiny) Polish(*maker);
}

void RingManager::Polish(RingShinyMaker& maker) {
    maker.ChangeColor(CurrentRingColor());
    shineParticle->Play();
}
