/*
 * Gives a wedding gate its theme, keeps its door in step with the player's balance, and lays a rug
 * when a Rug gate is passed. Initialize settles the theme first; ShowDoor then finds the mesh,
 * material, price tag and particles that UpdateDoorPrice works on, so no balance may reach the
 * gate before that. Later balances arrive through the row's UpdatePriceTag.
 */
#include "game/runner/gate/wedding_gate.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/content/content_value.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "game/flow/game_manager.h"
#include "game/runner/feedback/price_tag.h"
#include "game/runner/level/level_manager.h"
#include "game/save/player_save_data.h"
#include "modes/dress/collectible_manager.h"
#include "modes/venue/rug_manager.h"

namespace RazivaRevorevu::Scripts::Gate {

void DoorVisiualType::Describe(engine::Fields<DoorVisiualType>& fields) {
    ENGINE_FIELDS(fields, doorType, goodDoorMesh, badDoorMesh);
}

void DoorVisiualType::CloseDoors() const {
    goodDoorMesh->Hide();
    if (badDoorMesh) badDoorMesh->Hide();
}

void DoorVisiualType::SetOpenState(bool isGood) const {
    goodDoorMesh->SetActive(isGood);
    // The bad door is shown here but never hidden, so CloseDoors has to run first.
    if (!isGood && badDoorMesh) badDoorMesh->Show();
}

void IconVisualData::Describe(engine::Fields<IconVisualData>& fields) {
    ENGINE_FIELDS(fields, groupType, name, icon, badIcon);
}

void IconVisiualType::Describe(engine::Fields<IconVisiualType>& fields) {
    ENGINE_FIELDS(fields, doorType, data);
}

void WeddingGate::Describe(engine::Fields<WeddingGate>& fields) {
    fields.Base<GateBase>();
    ENGINE_FIELDS(fields, doorVisiuals, iconVisiuals, sprite, text, disableMaterial, disableColor, groupType,
                  useActiveTheme, rug);
}

void WeddingGate::Initialize() {
    themeType = useActiveTheme ? GameManager::Instance().GetGameTheme() : CollectibleManager::GetRandomTheme();
    ShowDoor();
    ShowIcon();
    // The price tag belongs to the chosen door and is unset until ShowDoor has run.
    priceTag->SetPrice(Price());
    UpdateDoorPrice(PlayerSaveData::GetMoney());
    if (rug) {
        rug->Hide();
        // Laid mid-run, beside its row: the rug and the row's parent are readied now.
        rug->Prepare();
        // LayRug will move the rug under the row's parent, so room for one more child is made
        // there now. The gate must stand below a WeddingGateGroupBase, since the result is used
        // unchecked.
        if (engine::Object* beside = Owner().FindAbove<WeddingGateGroupBase>()->Owner().Parent()) {
            beside->ReserveChildren(1);
        }
    }
}

void WeddingGate::Pass() {
    if (groupType == GroupType::Rug) LayRug();
    GateBase::Pass();
}

void WeddingGate::LayRug() {
    // It leaves the row, which is about to be hidden.
    const engine::Object& row = Owner().FindAbove<WeddingGateGroupBase>()->Owner();
    rug->Show();
    rug->Owner().SetParent(row.Parent());
    rug->Owner().SetPosition(row.Position());
    // The end point comes from the finish platform, so a Rug gate needs a level that has one.
    rug->OpenRug(GameManager::Instance().Levels().GetEndPointOfLevel());
}

void WeddingGate::ShowDoor() {
    const auto look = std::ranges::find(doorVisiuals, themeType, &DoorVisiualType::doorType);
    if (look == doorVisiuals.end()) {
        throw engine::ContentError(fmt::format("{} has no {} door", Owner().Path(), engine::NameOf(themeType)));
    }
    // Closes the chosen look too, so that SetOpenState starts from a state in which no door shows.
    for (const DoorVisiualType& other : doorVisiuals) other.CloseDoors();
    look->SetOpenState(true);

    const engine::Object& door = *look->goodDoorMesh;
    currentDoorMesh = door.Get<engine::MeshRenderer>();
    // Kept before UpdateDoorPrice can put disableMaterial on the mesh; this is what the door goes
    // back to once it is affordable again.
    currentDoorEnablaMaterial = currentDoorMesh->SharedMaterial();
    priceTag = door.GetBelow<PriceTag>();
    doorParticle = door.FindBelow<engine::ParticleSystem>();
    if (doorParticle) curretnParticleColor = doorParticle->StartColor();
}

void WeddingGate::ShowIcon() {
    const auto icons = std::ranges::find(iconVisiuals, themeType, &IconVisiualType::doorType);
    // Unlike a missing door, a missing icon is no error: the sprite and text stay as they were.
    if (icons == iconVisiuals.end()) return;
    const auto entry = std::ranges::find((*icons)->data, groupType, &IconVisualData::groupType);
    if (entry == (*icons)->data.end()) return;

    sprite->sprite = IsGood() ? entry->icon : entry->badIcon;
    text->SetText(entry->name);
}

void WeddingGate::UpdateDoorPrice(int balance) {
    // A balance equal to the price is enough: at a price of 50, 50 keeps the door lit and 49 greys
    // it.
    const bool affordable = balance >= Price();
    priceTag->SetEnable(affordable);
    currentDoorMesh->SetMaterial(affordable ? currentDoorEnablaMaterial : disableMaterial);
    if (doorParticle) doorParticle->SetStartColor(affordable ? curretnParticleColor : disableColor);
}

void WeddingGateGroupBase::UpdatePriceTag(int balance) {
    // The cast is to a reference, so a gate of another class in this row throws std::bad_cast.
    for (const auto& gate : gates) dynamic_cast<WeddingGate&>(*gate).UpdateDoorPrice(balance);
}

}  // namespace RazivaRevorevu::Scripts::Gate
