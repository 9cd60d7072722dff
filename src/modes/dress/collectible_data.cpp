/*
 * Tells the engine how to read the outfit catalogue from content, and maps a category to its list
 * of pieces. The lists are returned by reference into the data set, so a caller must not keep one
 * longer than the set itself.
 */
#include "modes/dress/collectible_data.h"

#include "engine/content/content_value.h"
#include "game/runner/collectible/collectible_base.h"

void CollectibleDataBase::Describe(engine::Fields<CollectibleDataBase>& fields) {
    ENGINE_FIELDS(fields, hasColorOption, color, collectible);
    fields.ReadWith([](CollectibleDataBase& entry, const engine::ContentValue& value) {
        // A bare text value fills in the visual alone, so the colour fields keep the values they
        // already had.
        value.IsText() ? value.ReadInto(entry.collectible) : value.ReadFields(entry);
    });
}

void GirlCollectibleData::Describe(engine::Fields<GirlCollectibleData>& fields) {
    ENGINE_FIELDS(fields, theme, AccessoriesList, BouquetList, DressList, HairList, HatList, PantsList, ShirtList,
                  ShoesList, VeilList);
}

const CollectibleList& GirlCollectibleData::GetCollectibleList(GirlCollectibleType category) const {
    // The order must match GirlCollectibleType: Hat is 4 and picks the fifth pointer, HatList.
    // at() throws on a value past Veil.
    const std::array byCategory{&AccessoriesList, &BouquetList, &DressList, &HairList, &HatList,
                                &PantsList,       &ShirtList,   &ShoesList, &VeilList};
    return *byCategory.at(static_cast<std::size_t>(category));
}

void ManCollectibleData::Describe(engine::Fields<ManCollectibleData>& fields) {
    ENGINE_FIELDS(fields, theme, AccessoriesList, HairList, HatList, JacketList, PantsList, ShirtList, ShoesList,
                  BeardList, MustacheList);
}

const CollectibleList& ManCollectibleData::GetCollectibleList(ManCollectibleType category) const {
    // Same rule, but in the order of ManCollectibleType, where 3 is Jacket and not Hair.
    const std::array byCategory{&AccessoriesList, &HairList,  &HatList,   &JacketList,  &PantsList,
                                &ShirtList,       &ShoesList, &BeardList, &MustacheList};
    return *byCategory.at(static_cast<std::size_t>(category));
}
