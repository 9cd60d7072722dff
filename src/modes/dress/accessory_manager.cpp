/*
 * Dresses a character by showing and hiding the pieces below its object. OnCreate gathers them
 * once, and the later searches, resets and saves walk that list. No separate record of the outfit
 * is kept: what is worn is read back from which objects are active. Saved outfits come back
 * through Wear, which opens their pieces one by one by id and version.
 */
#include "modes/dress/accessory_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "modes/dress/accessories.h"

namespace {

void EmptySlotOf(const AccessoryBase& piece) {
    // Clears the whole slot, the given piece included if it is worn; PutOn then shows that one
    // again.
    piece.Owner().Parent()->ForEachBelow<AccessoryBase>(engine::Hidden::Skip,
                                                        [](AccessoryBase& shown) { shown.CloseAccessory(); });
}

void PutOn(AccessoryBase& piece) {
    EmptySlotOf(piece);
    piece.OpenAccessory();
}

}  // namespace

void AccessoryManager::Describe(engine::Fields<AccessoryManager>& fields) {
    ENGINE_FIELDS(fields, badStartAccessorys, menWeddingAccessories, goodStartHair, goodStartDress);
}

void AccessoryManager::OnCreate() {
    // Pieces that aren't worn are hidden, so without Include they would be missing from the list
    // and could never be put on.
    accessories = Owner().AllBelow<AccessoryBase>(engine::Hidden::Include);
    collectedItems.reserve(accessories.size());
}

void AccessoryManager::OpenAccessory(int id, bool isGoodVersion) {
    for (const auto& piece : accessories) {
        // The first match in the list wins, and the error below is reached only when no piece
        // matches.
        if (piece->CheckAccessoryID(id, isGoodVersion)) return PutOn(*piece);
    }
    engine::Log::Error("OpenAccessory Error ID : {}", id);
}

void AccessoryManager::CloseAllAccessorys() {
    for (const auto& piece : accessories) {
        if (!piece->IsDefault()) piece->CloseAccessory();
    }
    // A second pass, since opening a piece runs its helpers, and the one that fills empty slots
    // must not see pieces that are still to be closed.
    for (const auto& piece : accessories) {
        if (piece->IsDefault()) piece->OpenAccessory();
    }
}

void AccessoryManager::OpenMenWeddingAccessorys() {
    // Looks the piece up by id in its good version, so what opens is the first match in the
    // gathered list.
    for (const auto& piece : menWeddingAccessories) OpenAccessory(piece->GetAccessoryID(), true);
}

void AccessoryManager::OpenGoodStartHair() {
    PutOn(*goodStartHair);
}

void AccessoryManager::OpenGoodStartDress() {
    PutOn(*goodStartDress);
}

void AccessoryManager::OpenBadStartAccessorys() {
    // Slots are emptied before any piece opens. In a single loop, a start piece would hide an
    // earlier one that shares its slot.
    for (const auto& piece : badStartAccessorys) EmptySlotOf(*piece);
    for (const auto& piece : badStartAccessorys) piece->OpenAccessory();
}

const std::vector<int>& AccessoryManager::GetCollectedItems() {
    // The same IDs as GetCollectedSaveData gives, gathered into the kept list, which asks nothing of the heap once it
    // has held them all.
    collectedItems.clear();
    collectedItems.reserve(accessories.size());
    for (const auto& piece : accessories) {
        if (!piece->Owner().IsActive() || piece->IsDefault()) continue;
        const int id = piece->GetAccessoryID();
        if (std::ranges::count(collectedItems, id) == 0) collectedItems.push_back(id);
    }
    return collectedItems;
}

PlayerSaveData::Outfit AccessoryManager::GetCollectedSaveData() const {
    PlayerSaveData::Outfit worn;
    for (const auto& piece : accessories) {
        if (!piece->Owner().IsActive() || piece->IsDefault()) continue;
        const int id = piece->GetAccessoryID();
        // An id counts once, and the first active piece decides its version: id 4 worn as good and
        // then as bad gives just {4, true}.
        if (std::ranges::count(worn, id, &CollectibleSaveData::ID) == 0) worn.push_back({id, piece->IsGood()});
    }
    return worn;
}

void AccessoryManager::SaveGirlCollectedItems() const {
    PlayerSaveData::SaveGirlCollectedItems(GetCollectedSaveData());
}

void AccessoryManager::SaveManCollectedItems() const {
    PlayerSaveData::SaveManCollectedItems(GetCollectedSaveData());
}

void AccessoryManager::LoadGirlCollectedItems() {
    Wear(PlayerSaveData::LoadGirlCollectedItems());
}

void AccessoryManager::LoadManCollectedItems() {
    const PlayerSaveData::Outfit outfit = PlayerSaveData::LoadManCollectedItems();
    engine::Log::Info("{}", outfit.size());
    // Wear does nothing with an empty outfit, so the wedding pieces stay on.
    if (outfit.empty()) OpenMenWeddingAccessorys();
    Wear(outfit);
}

void AccessoryManager::Wear(const PlayerSaveData::Outfit& outfit) {
    // Order matters within a slot: a later entry takes the place of an earlier one.
    for (const CollectibleSaveData& piece : outfit) OpenAccessory(piece.ID, piece.isGood);
}
