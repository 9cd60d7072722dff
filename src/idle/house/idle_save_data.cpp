/*
 * Reads and writes each room's paid money and open flag, and the index of the active house, in the
 * engine's preferences.
 */
#include "idle/house/idle_save_data.h"

#include "engine/math/math.h"
#include "game/save/counting.h"

namespace Preferences = engine::Preferences;

namespace {

std::string KeyOf(std::string_view itemType, std::string_view suffix) {
    // The id "Villa-Kitchen" gives the key "Villa-Kitchen IdleSaveDataIsOpen". A changed id or
    // suffix loses touch with what was stored before.
    return std::string(itemType).append(suffix);
}

}  // namespace

int IdleSaveData::GetItemCurrency(std::string_view itemType) {
    return StoredCount(KeyOf(itemType, Currency));
}

void IdleSaveData::SetItemCurrency(std::string_view itemType, int money) {
    Preferences::SetInt(KeyOf(itemType, Currency), money);
}

int IdleSaveData::AddItemCurrency(std::string_view itemType, int money) {
    const int total = SaturatingAdd(GetItemCurrency(itemType), money);
    SetItemCurrency(itemType, total);
    return total;
}

bool IdleSaveData::ItemIsOpen(std::string_view itemType) {
    return Preferences::GetInt(KeyOf(itemType, IsOpen)) == 1;
}

void IdleSaveData::SetItemIsOpen(std::string_view itemType) {
    Preferences::SetInt(KeyOf(itemType, IsOpen), 1);
}

int IdleSaveData::GetActiveHouseIndex() {
    return StoredCount(House);
}

void IdleSaveData::SetActiveHouseIndex(int index) {
    Preferences::SetInt(House, index);
}

void IdleSaveData::IncreaseHouseIndex(int totalHouseCount) {
    // With five houses, 3 becomes 4 and 4 stays 4. The count must be at least 1, or the upper
    // bound would fall below 0.
    SetActiveHouseIndex(engine::Clamp(GetActiveHouseIndex() + 1, 0, totalHouseCount - 1));
}
