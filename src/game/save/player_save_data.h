/*
 * Gives static access to the player's stored belongings, with no copy held in memory: each getter
 * reads the preferences and each setter writes them. The girl's and the man's outfits share one
 * load and one save routine and differ only by key. Adding a key raises an event, while setting or
 * resetting the count does not.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "game/forward.h"

namespace RazivaRevorevu::Scripts::Level {

/// One kept outfit piece.
struct CollectibleSaveData {
    int ID = 0;
    bool isGood = false;

    // Pieces with the same ID but a different isGood are not equal.
    bool operator==(const CollectibleSaveData&) const = default;
};

/// The stored money, keys, haptics switch and outfits.
class PlayerSaveData {
public:
    using Outfit = std::vector<CollectibleSaveData>;

    // These strings are the names in storage: after changing one, values saved under the old name
    // are no longer found.
    static constexpr std::string_view Money = "Money";
    static constexpr std::string_view KeyCount = "KeyCount";
    static constexpr std::string_view Haptic = "Haptic";
    static constexpr std::string_view GirlItemList = "GirlItemList";
    static constexpr std::string_view ManItemList = "ManItemList";

    static inline engine::RunStatic<engine::Event<>> KeyCountIncreased;

    /// Money stays between 0 and the largest int.
    static int GetMoney();
    static void SetMoney(int money);
    static void AddMoney(int money);
    // Only compares, takes nothing: a price equal to the balance passes.
    static bool CheckMoneyBalance(int price) { return GetMoney() >= price; }

    static int CollectedKeyCount1();
    static void SetCollectedKeyCount1(int count);
    static int GetKeyCount() { return CollectedKeyCount1(); }
    static void IncreaseKeyCount();
    static void ResetKeyCount() { SetCollectedKeyCount1(0); }

    static bool GetHapticState();
    static void SetHapticState(bool isEnable);

    /// A missing or damaged list loads as an empty one.
    static Outfit LoadGirlCollectedItems() { return LoadOutfit(GirlItemList); }
    static Outfit LoadManCollectedItems() { return LoadOutfit(ManItemList); }
    static void SaveGirlCollectedItems(const Outfit& items) { SaveOutfit(GirlItemList, items); }
    static void SaveManCollectedItems(const Outfit& items) { SaveOutfit(ManItemList, items); }
    // Clearing stores an empty array under the key and does not remove it.
    static void ClearGirlSaveData() { SaveGirlCollectedItems({}); }
    static void ClearManSaveData() { SaveManCollectedItems({}); }

private:
    static Outfit LoadOutfit(std::string_view key);
    static void SaveOutfit(std::string_view key, const Outfit& items);
};

}  // namespace RazivaRevorevu::Scripts::Level
