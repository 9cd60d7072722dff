#pragma once

#include <span>
#include <vector>

#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "game/game_enums.h"
#include "game/runner/collectible/collectible_types.h"
#include "modes/dress/collectible_data.h"

/// The outfit catalogue: which piece ids belong to which theme and category, and the visuals of the other road items.
class CollectibleManager : public engine::Component {
public:
    using GirlCategory = ::GirlCollectibleData::GirlCollectibleType;
    using ManCategory = ::ManCollectibleData::ManCollectibleType;
    using CollectibleTheme = CollectibleDataBase::CollectibleTheme;
    using Visuals = std::vector<engine::Template<CollectibleBase>>;
    using WornIDs = std::span<const int>;

    /// What a search gives when it finds no piece.
    static constexpr int kNoPiece = -1000;

    static void Describe(engine::Fields<CollectibleManager>& fields);
    static CollectibleManager& instance() { return **current; }

    int GetKeyID() const;
    int GetStackID(StackCollectibleTypes type) const;
    int GetCurrencyID(CurrencyCollectibleTypes type) const;
    const engine::Template<KeyCollectibleItem>& KeyItem() const { return keyCollectibleItem; }

    static CollectibleTheme ConvertToCollectibleTheme(GameTheme theme);
    /// From the first data set of the theme.
    Visuals GetGirlThemeCollectibles(CollectibleTheme theme, GirlCategory category) const;
    Visuals GetManThemeCollectibles(CollectibleTheme theme, ManCategory category) const;
    /// The theme of the last worn piece of the category, or else the game's.
    CollectibleTheme GetGirlCollectedTheme(WornIDs worn, GirlCategory category) const;
    CollectibleTheme GetMenHairTheme(WornIDs worn) const;

    /// One of the two themes that are not the game's.
    static GameTheme GetRandomTheme();
    /// A random piece of the game's theme, or of another.
    int GetGirlID(GirlCategory girlType, bool useActiveTheme) const;
    int GetRandomBadHair() const { return GetGirlID(GirlCategory::Hair, true); }
    int GetGirlCollectedItemID(WornIDs worn, GirlCategory category) const;
    /// Another hair of the worn hair's theme.
    int GetGirlHairVariant(WornIDs worn) const;
    int GetMenHairVariant(WornIDs worn) const;

private:
    void OnCreate() override { *current = this; }

    static inline engine::RunStatic<engine::Ref<CollectibleManager>> current;

    std::vector<engine::Asset<GirlCollectibleData>> girlCollectibleData;
    std::vector<engine::Asset<ManCollectibleData>> manCollectibleData;
    engine::Template<CollectibleBase> moneyCollectible;
    engine::Template<CollectibleBase> taxCollectible;
    engine::Template<CollectibleBase> cakeCollectible;
    engine::Template<CollectibleBase> ringCollectible;
    engine::Template<CollectibleBase> poolCollectible;
    engine::Template<CollectibleBase> keyCollectible;
    engine::Template<KeyCollectibleItem> keyCollectibleItem;
};
