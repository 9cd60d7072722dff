/*
 * Reads and writes the player's position in the game as separate stored integers. Reads go through
 * StoredCount, which keeps them between 0 and one below the largest int, so the increments cannot
 * overflow. The Increase methods read, advance and store in one go, and those that take a list's
 * size wrap around at its end.
 */
#include "game/save/level_save_data.h"

#include "game/flow/game_marketing.h"
#include "game/save/counting.h"

namespace RazivaRevorevu::Scripts::Level {

namespace {

constexpr int kFirstTheme = 1;

int NextOf(int value, int count) {
    // With a count of 5, 4 is followed by 0. A count of 0 or less means no wrapping, which also
    // avoids a modulo by zero.
    return count > 0 ? (value + 1) % count : value + 1;
}

int Store(std::string_view key, int value) {
    engine::Preferences::SetInt(key, value);
    return value;
}

}  // namespace

int LevelSaveData::GetTotalLevelCount() {
    return StoredCount(TotalLevelCount);
}

void LevelSaveData::SetTotalLevelCount(int level) {
    Store(TotalLevelCount, level);
    // Must follow the store, because GetLevelNumber reads the value back: storing 4 reports level
    // 5.
    GameReports::UpdateLevel(GetLevelNumber());
}

int LevelSaveData::IncreaseTotalLevelCount() {
    SetTotalLevelCount(GetTotalLevelCount() + 1);
    return GetTotalLevelCount();
}

int LevelSaveData::GetLoopIndex() {
    return StoredCount(Loop);
}

void LevelSaveData::SetLoopIndex(int index) {
    Store(Loop, index);
}

int LevelSaveData::IncreaseLoopIndex(int totalLoopCount) {
    return Store(Loop, LoopAfter(GetLoopIndex(), totalLoopCount));
}

int LevelSaveData::LoopAfter(int index, int totalLoopCount) {
    const int next = NextOf(index, totalLoopCount);
    // With four loops, index 3 wraps to 0 and is raised to 1. A single loop has no loop 1, so it
    // stays at 0.
    return totalLoopCount > 1 ? std::max(next, 1) : next;
}

int LevelSaveData::GetMiniGame() {
    return StoredCount(MiniGame);
}

void LevelSaveData::SetMiniGame(int index) {
    Store(MiniGame, index);
}

int LevelSaveData::IncreaseMiniGame() {
    return Store(MiniGame, GetMiniGame() + 1);
}

int LevelSaveData::DecreaseMiniGame() {
    // At mini game 0 the step back goes to the previous loop, stopping at loop 0, and the mini
    // game stays 0. From 3 it goes to 1 within the same loop.
    if (GetMiniGame() == 0) SetLoopIndex(std::max(GetLoopIndex() - 1, 0));
    return Store(MiniGame, std::max(GetMiniGame() - 2, 0));
}

int LevelSaveData::GetThemeIndex() {
    // With nothing stored the theme is 1, though wrapping in IncreaseTheme leads to 0.
    return StoredCount(GameTheme, kFirstTheme);
}

void LevelSaveData::SetThemeIndex(int index) {
    Store(GameTheme, index);
}

int LevelSaveData::IncreaseTheme(int totalThemeCount) {
    return Store(GameTheme, NextOf(GetThemeIndex(), totalThemeCount));
}

int LevelSaveData::GetSagaMaterialIndex() {
    return StoredCount(SagaMaterial);
}

void LevelSaveData::SetSagaMaterialIndex(int index) {
    Store(SagaMaterial, index);
}

int LevelSaveData::IncreaseSagaMaterialIndex(int totalMaterialCount) {
    return Store(SagaMaterial, NextOf(GetSagaMaterialIndex(), totalMaterialCount));
}

}  // namespace RazivaRevorevu::Scripts::Level
