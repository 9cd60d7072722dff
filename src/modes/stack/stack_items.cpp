/*
 * Turns an item on the road into a visible cake or ring. Each Create has CreatePiece make the
 * visual and turn the item, then finds the manager below that visual and opens it with the item's
 * own data. CreatePiece knows nothing of the kind beyond its type value.
 */
#include "modes/stack/stack_items.h"

#include "engine/describe/fields.h"
#include "modes/stack/cake_manager.h"
#include "modes/stack/ring_manager.h"

namespace RazivaRevorevu::Scripts::Collectible {

void PieceItem::Deactivate() {
    StackItemBase::Deactivate();
    Hide();
}

engine::Object& PieceItem::CreatePiece(StackCollectibleTypes type, engine::Vec3 forwardOfStage) {
    // Made before the turn that follows; the reference goes back to Create, which searches below
    // it for the manager.
    engine::Object& visual = CreateStackVisual(type).Owner();
    ShowEffectColor(false);
    Owner().SetForward(forwardOfStage);
    return visual;
}

void CakeStackItem::Describe(engine::Fields<CakeStackItem>& fields) {
    // The base's fields are described too, so an item keeps those beside its own.
    fields.Base<StackItemBase>();
    ENGINE_FIELDS(fields, cakeState, cakeShape, cakeColor);
}

void CakeStackItem::Create(engine::Vec3 forwardOfStage) {
    CreatePiece(StackCollectibleTypes::Cake, forwardOfStage).GetBelow<CakeManager>().OpenCakeItem(GetCakeData());
}

void RingStackItem::Describe(engine::Fields<RingStackItem>& fields) {
    fields.Base<StackItemBase>();
    ENGINE_FIELDS(fields, ringState, ringShape, ringColor, isShiny);
}

void RingStackItem::Create(engine::Vec3 forwardOfStage) {
    CreatePiece(StackCollectibleTypes::Ring, forwardOfStage).GetBelow<RingManager>().OpenRingItem(GetRingData());
}

}  // namespace RazivaRevorevu::Scripts::Collectible
