#pragma once

#include <string>
#include <string_view>

#include "engine/core/run_static.h"

/// The stored progress of the houses. `itemType` carries an item's storage id.
class IdleSaveData {
public:
    // The leading blanks are part of the stored keys.
    static constexpr std::string_view Currency = " IdleSaveDataCurrency";
    static constexpr std::string_view IsOpen = " IdleSaveDataIsOpen";
    static constexpr std::string_view House = " HouseIndex";

    /// Items opened since the program started or a house was completed. Not stored.
    static inline engine::RunStatic<int> OpenedItemCount;

    static int GetItemCurrency(std::string_view itemType);
    static void SetItemCurrency(std::string_view itemType, int money);
    /// Gives the new total.
    static int AddItemCurrency(std::string_view itemType, int money);
    static bool ItemIsOpen(std::string_view itemType);
    static void SetItemIsOpen(std::string_view itemType);

    static int GetActiveHouseIndex();
    static void SetActiveHouseIndex(int index);
    /// Stays on the last house.
    static void IncreaseHouseIndex(int totalHouseCount);
};
