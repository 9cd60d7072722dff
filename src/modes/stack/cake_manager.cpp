#include "modes/stack/cake_manager.h"

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "modes/stack/color_changers.h"
#include "modes/stack/upgraders.h"

namespace {

/// The state whose part carries the cake's own colour.
constexpr auto kBaked = CakeKind::UpgradeType::state3;

}  // namespace

void CakeManager::Describe(engine::Fields<CakeManager>& fields) {
    fields.Base<UpgradablePiece>();
    ENGINE_FIELDS(fields, rigBone, topPolish, shapeParticle, bakeParticle);
}

void CakeManager::OpenCakeItem(const CakeData& data) {
    OpenLook(data);
    ShowColor();
}

bool CakeManager::MeetUpgrader(const engine::Object& machine) {
    auto* upgrader = machine.Find<CakeUpgrader>();
    if (!upgrader) return false;

    RaisePrice();
    switch (upgrader->upgraderType) {
        case CakeUpgrader::UpgraderType::type: UpgradeState(upgrader->upgradeType); break;
        case CakeUpgrader::UpgraderType::color: UpgradeColor(upgrader->colorTarget, upgrader->colorType); break;
        case CakeUpgrader::UpgraderType::shape:
            UpgradeShape(upgrader->shapeType);
            upgrader->StartAnim();
            break;
    }
    return true;
}

void CakeManager::UpgradeState(UpgradeType state) {
    const int opened = OpenState(state);
    if (opened == 0) return;
    // A part opened anew shows its mesh's own colour; the sponge must keep the one the cake has taken, as the same
    // cake built from its stored data would.
    ShowColor();
    if (state == kBaked) bakeParticle->Play();
    for (int part = 0; part < opened; ++part) ItemUpgraded.Raise(*this);
}

void CakeManager::UpgradeShape(ShapeType shape) {
    const std::vector<Item*>& parts = ActiveItems();
    for (Item* part : parts) part->SetItemState(false, false);
    for (Item* part : parts) GetItem(part->upgradeType, shape).SetItemState(true, true);
    current.shapeType = shape;
    ShowColor();  // the sponge of the new shape would otherwise lose the cake's colour
    shapeParticle->Play();
    ItemUpgraded.Raise(*this);
}

void CakeManager::UpgradeColor(UpgradeType target, ColorType color) {
    Item& part = GetItem(target, CurrentShapeType());
    if (!part.IsActiveItem()) part.SetItemState(true, true);
    part.Owner().Get<CakeColorChanger>().ChangeColor(color);
    if (target == kBaked) current.colorType = color;
    ItemUpgraded.Raise(*this);
}

void CakeManager::ShowColor() {
    Item* sponge = FindItem(kBaked, CurrentShapeType());
    if (sponge && sponge->IsActiveItem()) sponge->Owner().Get<CakeColorChanger>().ChangeColor(CurrentCakeColor());
}
