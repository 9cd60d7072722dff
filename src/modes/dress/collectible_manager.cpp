#include "modes/dress/collectible_manager.h"

#include <fmt/core.h>

#include "engine/content/content_value.h"
#include "engine/core/random.h"
#include "game/flow/game_manager.h"
#include "game/runner/collectible/road_items.h"

namespace {

using CollectibleTheme = CollectibleDataBase::CollectibleTheme;
using WornIDs = CollectibleManager::WornIDs;

CollectibleTheme ConvertToCollectibleTheme(GameTheme theme) {
    switch (theme) {
        case GameTheme::Rustic: return CollectibleTheme::Rustic;
        case GameTheme::Beach: return CollectibleTheme::Beach;
        case GameTheme::ComicBook: return CollectibleTheme::ComicBook;
        case GameTheme::Christmas: return CollectibleTheme::Christmas;
        case GameTheme::Colorful: return CollectibleTheme::Colorful1;
        default: return CollectibleTheme::Classic;
    }
}

std::vector<int> IDsOf(const CollectibleList& list) {
    std::vector<int> ids;
    for (const CollectibleDataBase& entry : list) ids.push_back(entry.collectible->ID());
    return ids;
}

/// The ids of a category in the first data set of the theme.
template <class Sets, class Category>
std::vector<int> ThemeIDs(const Sets& sets, CollectibleTheme theme, Category category) {
    for (const auto& set : sets) {
        if (set->theme == theme) return IDsOf(set->GetCollectibleList(category));
    }
    return {};
}

/// The ids of a category in the theme of the last worn piece of that category, or else in the game's theme.
template <class Sets, class Category>
std::vector<int> WornThemeIDs(const Sets& sets, WornIDs worn, Category category) {
    CollectibleTheme theme = ConvertToCollectibleTheme(GameManager::Instance().GetGameTheme());
    for (int id : worn) {
        for (const auto& set : sets) {
            if (std::ranges::count(IDsOf(set->GetCollectibleList(category)), id) > 0) theme = set->theme;
        }
    }
    return ThemeIDs(sets, theme, category);
}

int FirstWornOf(const std::vector<int>& ids, WornIDs worn) {
    const auto found = std::ranges::find_first_of(worn, ids);
    return found == worn.end() ? CollectibleManager::kNoPiece : *found;
}

int OtherThanWorn(std::vector<int> ids, WornIDs worn) {
    const bool wearsOne = std::erase(ids, FirstWornOf(ids, worn)) > 0;
    return wearsOne && !ids.empty() ? engine::Random().Pick(ids) : CollectibleManager::kNoPiece;
}

}  // namespace

void CollectibleManager::Describe(engine::Fields<CollectibleManager>& fields) {
    ENGINE_FIELDS(fields, girlCollectibleData, manCollectibleData, moneyCollectible, taxCollectible, cakeCollectible,
                  ringCollectible, poolCollectible, keyCollectible, keyCollectibleItem);
}

int CollectibleManager::GetKeyID() const {
    return keyCollectible->ID();
}

int CollectibleManager::GetStackID(StackCollectibleTypes type) const {
    switch (type) {
        case StackCollectibleTypes::Cake: return cakeCollectible->ID();
        case StackCollectibleTypes::Ring: return ringCollectible->ID();
        case StackCollectibleTypes::Pool: return poolCollectible->ID();
    }
    return 0;
}

int CollectibleManager::GetCurrencyID(CurrencyCollectibleTypes type) const {
    return (type == CurrencyCollectibleTypes::Tax ? taxCollectible : moneyCollectible)->ID();
}

GameTheme CollectibleManager::GetRandomTheme() {
    while (true) {
        const auto theme = static_cast<GameTheme>(engine::Random().Range(0, kActiveThemeCount));
        if (theme != GameManager::Instance().GetGameTheme()) return theme;
    }
}

int CollectibleManager::GetGirlID(GirlCategory girlType, bool useActiveTheme) const {
    const GameTheme theme = useActiveTheme ? GameManager::Instance().GetGameTheme() : GetRandomTheme();
    const std::vector<int> ids = ThemeIDs(girlCollectibleData, ConvertToCollectibleTheme(theme), girlType);
    if (ids.empty()) {
        throw engine::ContentError(
            fmt::format("the catalogue has no {} for the theme {}", engine::NameOf(girlType), engine::NameOf(theme)));
    }
    return engine::Random().Pick(ids);
}

int CollectibleManager::GetGirlCollectedItemID(WornIDs worn, GirlCategory category) const {
    return FirstWornOf(WornThemeIDs(girlCollectibleData, worn, category), worn);
}

int CollectibleManager::GetGirlHairVariant(WornIDs worn) const {
    return OtherThanWorn(WornThemeIDs(girlCollectibleData, worn, GirlCategory::Hair), worn);
}

int CollectibleManager::GetMenHairVariant(WornIDs worn) const {
    return OtherThanWorn(WornThemeIDs(manCollectibleData, worn, ManCollectibleData::ManCollectibleType::Hair), worn);
}
