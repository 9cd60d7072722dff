/*
 * Answers questions about the outfit catalogue: which pieces a theme offers, which theme a worn
 * outfit belongs to, and which piece to hand out next. The searches are templates over the bride's
 * or the groom's data sets, and the public methods pick the sets and the category. Worn pieces
 * come in as a span of ids. Most searches first derive a theme from that span and then look in
 * that theme's list, and they give kNoPiece when nothing fits.
 */
#include "modes/dress/collectible_manager.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/content/content_value.h"
#include "engine/core/random.h"
#include "game/flow/game_manager.h"
#include "game/runner/collectible/road_items.h"

namespace {

using CollectibleTheme = CollectibleManager::CollectibleTheme;
using Visuals = CollectibleManager::Visuals;
using WornIDs = CollectibleManager::WornIDs;

int IDOf(const engine::Template<CollectibleBase>& visual) {
    return visual->ID();
}

// Copies the templates out, so the result may outlive the data set. It is empty both when no set
// has the theme and when the set's list is empty.
template <class Sets, class Category>
Visuals VisualsOf(const Sets& sets, CollectibleTheme theme, Category category) {
    Visuals visuals;
    const auto set = std::ranges::find(sets, theme, [](const auto& candidate) { return candidate->theme; });
    if (set == sets.end()) return visuals;
    for (const CollectibleDataBase& entry : (*set)->GetCollectibleList(category)) visuals.push_back(entry.collectible);
    return visuals;
}

// Starts from the game's theme and overwrites it on each match, so the order of the worn ids
// decides. With 107 listed under Classic and 106 under Beach, worn {107, 106} gives Beach and
// {106, 107} gives Classic. Ids of other categories match nothing here and change nothing.
template <class Sets, class Category>
CollectibleTheme WornTheme(const Sets& sets, WornIDs worn, Category category) {
    CollectibleTheme theme = CollectibleManager::ConvertToCollectibleTheme(GameManager::Instance().GetGameTheme());
    for (int id : worn) {
        const auto isPiece = [id](const CollectibleDataBase& entry) { return IDOf(entry.collectible) == id; };
        for (const auto& set : sets) {
            if (std::ranges::any_of(set->GetCollectibleList(category), isPiece)) theme = set->theme;
        }
    }
    return theme;
}

// These read the theme's list where it stands, as a piece is worn mid-run.

/// The list of the theme's first data set; null when it has none.
template <class Sets, class Category>
const CollectibleList* ListOf(const Sets& sets, CollectibleTheme theme, Category category) {
    const auto set = std::ranges::find(sets, theme, [](const auto& candidate) { return candidate->theme; });
    // Points into the data set itself, with nothing copied.
    return set == sets.end() ? nullptr : &(*set)->GetCollectibleList(category);
}

bool Lists(const CollectibleList& list, int id) {
    return std::ranges::any_of(list, [id](const CollectibleDataBase& entry) { return IDOf(entry.collectible) == id; });
}

/// The first worn ID that the list has.
int FirstWornOf(const CollectibleList* list, WornIDs worn) {
    if (!list) return CollectibleManager::kNoPiece;
    const auto found = std::ranges::find_if(worn, [list](int id) { return Lists(*list, id); });
    return found == worn.end() ? CollectibleManager::kNoPiece : *found;
}

/// A random one of the list's other pieces, when one of them is worn.
int OtherThanWorn(const CollectibleList* list, WornIDs worn) {
    if (!list) return CollectibleManager::kNoPiece;
    const int wornID = FirstWornOf(list, worn);
    const auto isOther = [wornID](const CollectibleDataBase& entry) { return IDOf(entry.collectible) != wornID; };
    const auto others = static_cast<int>(std::ranges::count_if(*list, isOther));
    // All pieces counting as others means that no worn id is in this list. None left means that
    // the worn piece is the only one, or that the list is empty.
    if (others == std::ssize(*list) || others == 0) return CollectibleManager::kNoPiece;
    int pick = engine::Random().Range(0, others);
    for (const CollectibleDataBase& entry : *list) {
        // The worn piece is tested first, so it does not use up a step of the countdown. With the
        // list 109, 110, 111 and 110 worn, a pick of 1 drops to 0 at 109, skips 110 and returns
        // 111.
        if (isOther(entry) && pick-- == 0) return IDOf(entry.collectible);
    }
    return CollectibleManager::kNoPiece;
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
    // Reached only by a value outside the enumerators. Note that it is 0 and not kNoPiece.
    return 0;
}

int CollectibleManager::GetCurrencyID(CurrencyCollectibleTypes type) const {
    return (type == CurrencyCollectibleTypes::Tax ? taxCollectible : moneyCollectible)->ID();
}

// Colorful leads to Colorful1 only, and Colorful2, Nude and Fun are never returned. Classic also
// stands in for any game theme without a case of its own.
CollectibleTheme CollectibleManager::ConvertToCollectibleTheme(GameTheme theme) {
    switch (theme) {
        case GameTheme::Rustic: return CollectibleTheme::Rustic;
        case GameTheme::Beach: return CollectibleTheme::Beach;
        case GameTheme::ComicBook: return CollectibleTheme::ComicBook;
        case GameTheme::Christmas: return CollectibleTheme::Christmas;
        case GameTheme::Colorful: return CollectibleTheme::Colorful1;
        default: return CollectibleTheme::Classic;
    }
}

Visuals CollectibleManager::GetGirlThemeCollectibles(CollectibleTheme theme, GirlCategory category) const {
    return VisualsOf(girlCollectibleData, theme, category);
}

Visuals CollectibleManager::GetManThemeCollectibles(CollectibleTheme theme, ManCategory category) const {
    return VisualsOf(manCollectibleData, theme, category);
}

CollectibleTheme CollectibleManager::GetGirlCollectedTheme(WornIDs worn, GirlCategory category) const {
    return WornTheme(girlCollectibleData, worn, category);
}

CollectibleTheme CollectibleManager::GetMenHairTheme(WornIDs worn) const {
    return WornTheme(manCollectibleData, worn, ManCategory::Hair);
}

// Draws again until the theme differs from the game's, so the range must hold at least one other
// theme for the loop to end.
GameTheme CollectibleManager::GetRandomTheme() {
    while (true) {
        const auto theme = static_cast<GameTheme>(engine::Random().Range(0, kActiveThemeCount));
        if (theme != GameManager::Instance().GetGameTheme()) return theme;
    }
}

int CollectibleManager::GetGirlID(GirlCategory girlType, bool useActiveTheme) const {
    const GameTheme theme = useActiveTheme ? GameManager::Instance().GetGameTheme() : GetRandomTheme();
    const Visuals visuals = GetGirlThemeCollectibles(ConvertToCollectibleTheme(theme), girlType);
    // Stops here with the category and theme named, before a random pick from an empty list.
    // Callers therefore get a real piece id or an exception, never kNoPiece.
    if (visuals.empty()) {
        throw engine::ContentError(
            fmt::format("the catalogue has no {} for the theme {}", engine::NameOf(girlType), engine::NameOf(theme)));
    }
    return IDOf(engine::Random().Pick(visuals));
}

// The theme comes from the last match among the worn ids, and the piece is then the first worn one
// in that theme's list. With nothing of the category worn, the game's theme is searched and the
// result is kNoPiece.
int CollectibleManager::GetGirlCollectedItemID(WornIDs worn, GirlCategory category) const {
    return FirstWornOf(ListOf(girlCollectibleData, GetGirlCollectedTheme(worn, category), category), worn);
}

// Gives kNoPiece when no hair from the catalogue is worn or when its theme has no second one, so
// callers have to check for it.
int CollectibleManager::GetGirlHairVariant(WornIDs worn) const {
    const CollectibleTheme theme = GetGirlCollectedTheme(worn, GirlCategory::Hair);
    return OtherThanWorn(ListOf(girlCollectibleData, theme, GirlCategory::Hair), worn);
}

int CollectibleManager::GetMenHairVariant(WornIDs worn) const {
    return OtherThanWorn(ListOf(manCollectibleData, GetMenHairTheme(worn), ManCategory::Hair), worn);
}
