/*
 * Keeps money, keys and the haptics switch as integers, and each outfit as a JSON array in a
 * string. Numbers are brought into range when read, and an outfit is checked in full before any of
 * it is used.
 */
#include "game/save/player_save_data.h"

#include <nlohmann/json.hpp>

#include "game/save/counting.h"

namespace RazivaRevorevu::Scripts::Level {

namespace Preferences = engine::Preferences;
using Json = nlohmann::json;

namespace {

bool IsPiece(const Json& entry) {
    // The order matters: a key is looked up only after contains has found it. Comparing with the
    // int conversion rejects IDs that do not fit, such as 3000000000.
    return entry.contains("ID") && entry["ID"].is_number_integer() && entry["ID"] == entry["ID"].get<int>() &&
           entry.contains("isGood") && entry["isGood"].is_boolean();
}

}  // namespace

int PlayerSaveData::GetMoney() {
    return std::max(Preferences::GetInt(Money), 0);
}

void PlayerSaveData::SetMoney(int money) {
    Preferences::SetInt(Money, std::max(money, 0));
}

void PlayerSaveData::AddMoney(int money) {
    // A negative amount takes money away, down to 0: 100 and -150 leave 0.
    SetMoney(SaturatingAdd(GetMoney(), money));
}

int PlayerSaveData::CollectedKeyCount1() {
    return StoredCount(KeyCount);
}

void PlayerSaveData::SetCollectedKeyCount1(int count) {
    Preferences::SetInt(KeyCount, count);
}

void PlayerSaveData::IncreaseKeyCount() {
    SetCollectedKeyCount1(GetKeyCount() + 1);
    // Raised after the store, so listeners read the new count.
    KeyCountIncreased->Raise();
}

bool PlayerSaveData::GetHapticState() {
    return Preferences::GetInt(Haptic) == 1;
}

void PlayerSaveData::SetHapticState(bool isEnable) {
    Preferences::SetInt(Haptic, isEnable ? 1 : 0);
}

PlayerSaveData::Outfit PlayerSaveData::LoadOutfit(std::string_view key) {
    // With exceptions off, bad text parses to a discarded value, which is not an array and so
    // fails the next check.
    const Json list = Json::parse(Preferences::GetString(key), nullptr, /*allow_exceptions=*/false);
    // One bad entry drops the whole list, not just itself.
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), IsPiece)) return {};

    Outfit items;
    for (const Json& entry : list) items.push_back({entry["ID"].get<int>(), entry["isGood"].get<bool>()});
    return items;
}

void PlayerSaveData::SaveOutfit(std::string_view key, const Outfit& items) {
    Json list = Json::array();
    for (const CollectibleSaveData& item : items) list.push_back({{"ID", item.ID}, {"isGood", item.isGood}});
    Preferences::SetString(key, list.dump());
}

}  // namespace RazivaRevorevu::Scripts::Level
