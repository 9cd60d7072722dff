/*
 * Rebuilds the displayed cake from the stored tiers, nesting each new tier in the one before it.
 */
#include "idle/extras/idle_cake_area.h"

#include "engine/describe/fields.h"
#include "modes/stack/cake_manager.h"
#include "modes/stack/stack_save_data.h"

void IdleCakeArea::Describe(engine::Fields<IdleCakeArea>& fields) {
    ENGINE_FIELDS(fields, cakePrefab, cakesParent);
}

void IdleCakeArea::UpdateCakeArea() {
    // The other tiers hang below this one, so destroying it removes the whole cake.
    if (bottomCake) bottomCake->DestroyNow();

    CakeManager* topCake = nullptr;
    for (const CakeData& data : CakeSaveData::LoadCollectedCakes()) {
        CakeManager& cake = cakePrefab.Instantiate(topCake ? topCake->Owner() : *cakesParent);
        cake.OpenCakeItem(data);
        if (topCake) {
            cake.Owner().SetLocalY(CakeManager::kTierHeight);
            // Scales multiply down the nesting, so a third tier is scaled by kTierScale twice.
            cake.Owner().SetLocalScale(CakeManager::kTierScale);
        } else {
            bottomCake = cake.Owner();
        }
        topCake = &cake;
    }
    if (topCake) topCake->topPolish->Show();
}
