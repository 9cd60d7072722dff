/*
 * Creates the currency and key pick-ups of the road and gives stack items a shared way to load
 * their visual. Each Create here gets an id from the collectible manager, loads the visual, sets
 * the effect colour and then turns the item to the given direction. Stack items call
 * CreateStackVisual from their own Create instead.
 */
#include "game/runner/collectible/road_items.h"

#include "engine/describe/fields.h"
#include "modes/dress/collectible_manager.h"

namespace RazivaRevorevu::Scripts::Collectible {

void CurrencyCollectibleItem::Describe(engine::Fields<CurrencyCollectibleItem>& fields) {
    fields.Base<CollectibleItemBase>();
    ENGINE_FIELDS(fields, currencyCollectibleTypes);
}

void CurrencyCollectibleItem::Create(engine::Vec3 forwardOfStage) {
    CreateVisual(CollectibleManager::instance().GetCurrencyID(currencyCollectibleTypes), CollectibleTypeBase::Currency);
    // Money shows the enabled colour and tax the disabled one, whatever the player's balance is.
    ShowEffectColor(!IsTax());
    Owner().SetForward(forwardOfStage);
}

void KeyCollectibleItem::Create(engine::Vec3 forwardOfStage) {
    CreateVisual(CollectibleManager::instance().GetKeyID(), CollectibleTypeBase::Key);
    ShowEffectColor(true);
    Owner().SetForward(forwardOfStage);
}

void StackItemBase::Describe(engine::Fields<StackItemBase>& fields) {
    fields.Base<CollectibleItemBase>();
    ENGINE_FIELDS(fields, stackCollectibleTypes);
}

CollectibleBase& StackItemBase::CreateStackVisual(StackCollectibleTypes type) {
    // Overwrites any type read from content, so that StackType() agrees with the visual.
    stackCollectibleTypes = type;
    return CreateVisual(CollectibleManager::instance().GetStackID(type), CollectibleTypeBase::Stack);
}

}  // namespace RazivaRevorevu::Scripts::Collectible
