/*
 * Gathers the rooms of one house, watches them open and chooses which of them an advertisement may
 * pay for. InitHouse has to come first, since the other methods work on the list it fills.
 */
#include "idle/house/idle_house.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "idle/house/idle_save_data.h"
#include "idle/house/idle_upgrade_item.h"

void AlignExitParticle(engine::ParticleSystem* particle, const engine::Transform& holder) {
    if (particle) particle->SetStartRotation(holder.LocalAngles().y);
}

void IdleHouse::Describe(engine::Fields<IdleHouse>& fields) {
    ENGINE_FIELDS(fields, enableObjects, exitParticle);
}

void IdleHouse::InitHouse() {
    for (const auto& object : enableObjects) object->Show();
    upgrades = Owner().AllBelow<IdleUpgradeItem>();
    for (const auto& item : upgrades) {
        item->ItemOpened.Subscribe(this, &IdleHouse::OnItemOpen);
        // Remembers the room entered last, which SetRewarded prefers.
        item->ItemOnUse.Subscribe(this, [this](IdleUpgradeItem& used) { lastUpgradedItem = used; });
    }
    AlignExitParticle(exitParticle.Get(), Owner());
}

void IdleHouse::OpenHouse() {
    for (const auto& item : upgrades) item->StartVisit();
}

void IdleHouse::OnItemOpen(IdleUpgradeItem&) {
    // Counted before the event below, because IdleManager sets the count back to 0 when the house
    // is complete.
    ++*IdleSaveData::OpenedItemCount;
    // The room that has just opened already counts as open here, as it stores its flag before
    // raising ItemOpened.
    if (std::ranges::all_of(upgrades, &IdleUpgradeItem::IsItemOpen)) HouseUpgradeCompleted.Raise(*this);
}

void IdleHouse::SetRewarded() {
    if (lastUpgradedItem && !lastUpgradedItem->IsItemOpen()) {
        lastUpgradedItem->UpdateOpenType(IdleUpgradeItem::OpenType::ads);
    } else {
        SetCheapestRewarded();
    }
}

void IdleHouse::SetCheapestRewarded() {
    IdleUpgradeItem* cheapest = nullptr;
    for (const auto& item : upgrades) {
        if (item->IsItemOpen()) continue;
        // On a tie the earlier room stays: with 300, 120 and 120 left to pay, the second is
        // chosen.
        if (!cheapest || item->GetItemLeftCurrency() < cheapest->GetItemLeftCurrency()) cheapest = item.Get();
    }
    if (cheapest) cheapest->UpdateOpenType(IdleUpgradeItem::OpenType::ads);
}

void IdleHouse::DisableRewardedItem() {
    for (const auto& item : upgrades) item->DisableRewardedItem();
}
