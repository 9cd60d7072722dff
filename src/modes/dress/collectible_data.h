#pragma once

#include <vector>

#include "engine/describe/enum.h"
#include "engine/describe/forward.h"
#include "engine/scene/template.h"
#include "game/forward.h"

/// One entry of the outfit catalogue. Content may give just the path of its visual.
struct CollectibleDataBase {
    ENGINE_MEMBER_ENUM(ColorOption, Blonde, Brown, Orange);
    ENGINE_MEMBER_ENUM(CollectibleTheme, ComicBook, Christmas, Colorful1, Colorful2, Beach, Rustic, Classic, Nude, Fun);

    static void Describe(engine::Fields<CollectibleDataBase>& fields);

    void Copy(const CollectibleDataBase& other) { *this = other; }

    bool hasColorOption = false;
    ColorOption color = ColorOption::Blonde;
    engine::Template<CollectibleBase> collectible;  ///< Its id is the piece's id.
};

using CollectibleList = std::vector<CollectibleDataBase>;

/// The bride's pieces of one theme.
struct GirlCollectibleData {
    ENGINE_MEMBER_ENUM(GirlCollectibleType, Accessories, Bouquet, Dress, Hair, Hat, Pants, Shirt, Shoes, Veil);

    static void Describe(engine::Fields<GirlCollectibleData>& fields);

    const CollectibleList& GetCollectibleList(GirlCollectibleType category) const;

    CollectibleDataBase::CollectibleTheme theme{};
    CollectibleList AccessoriesList, BouquetList, DressList, HairList, HatList, PantsList, ShirtList, ShoesList,
        VeilList;
};

/// The groom's pieces of one theme.
struct ManCollectibleData {
    ENGINE_MEMBER_ENUM(ManCollectibleType, Accessories, Hair, Hat, Jacket, Pants, Shirt, Shoes, Beard, Mustache);

    static void Describe(engine::Fields<ManCollectibleData>& fields);

    const CollectibleList& GetCollectibleList(ManCollectibleType category) const;

    CollectibleDataBase::CollectibleTheme theme{};
    CollectibleList AccessoriesList, HairList, HatList, JacketList, PantsList, ShirtList, ShoesList, BeardList,
        MustacheList;
};
