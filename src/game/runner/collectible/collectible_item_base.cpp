/*
 * Gives a road item its visual, looked up by id and type, and takes the item out of play when it
 * is collected. UsesGoodVersion and EffectColor decide the version and the color.
 */
#include "game/runner/collectible/collectible_item_base.h"

#include "engine/describe/fields.h"
#include "engine/physics/collider.h"
#include "game/runner/feedback/vibration_manager.h"
#include "game/runner/level/id_tables.h"

namespace RazivaRevorevu::Scripts::Collectible {

void CollectibleItemBase::Describe(engine::Fields<CollectibleItemBase>& fields) {
    ENGINE_FIELDS(fields, price, collectibleContainer, effectZone, enableEffectColor, disableEffectColor);
}

CollectibleBase& CollectibleItemBase::CreateVisual(int id, CollectibleTypeBase type) {
    // An item shows one visual at a time: the former one is hidden before the ref moves on to the
    // new one.
    if (_collectible) _collectible->Hide();

    engine::Object* parent = collectibleContainer ? collectibleContainer.Get() : &Owner();
    _collectible = CollectibleSaveHandler::FindCollectible(id, type).Instantiate({parent, Owner().Position()});
    // Clears the rotation relative to the parent, so the visual turns with the item.
    _collectible->Owner().SetLocalAngles({});
    _collectible->Show();
    // Runs before the visual is returned, so that callers can ask it for GetMaxY at once.
    _collectible->Initialize(UsesGoodVersion());
    return *_collectible;
}

void CollectibleItemBase::ShowEffectColor(bool enabled) {
    if (effectZone) effectZone->SetEffectColor(EffectColor(enabled));
}

void CollectibleItemBase::Collect() {
    if (effectZone) effectZone->Collect();
    TriggerOnItemCollected(*this);
    VibrationManager::StartHaptic(HapticType::Success);
    Deactivate();
}

void CollectibleItemBase::Deactivate() {
    // Hides the container and not the item, which stays active after it is collected. Without a
    // container, only the collider is turned off.
    if (collectibleContainer) collectibleContainer->Hide();
    if (auto* collider = Owner().Find<engine::Collider>()) collider->SetEnabled(false);
}

}  // namespace RazivaRevorevu::Scripts::Collectible
