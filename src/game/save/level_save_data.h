#pragma once

#include <string_view>

#include "game/forward.h"

namespace RazivaRevorevu::Scripts::Level {

/// The stored position in the game. No value read is negative; an index may still be beyond its list.
class LevelSaveData {
public:
    static constexpr std::string_view TotalLevelCount = "TotalLevelCount";
    static constexpr std::string_view Loop = "Loop";
    static constexpr std::string_view MiniGame = "MiniGame";
    static constexpr std::string_view GameTheme = "GameThemeSaveData";
    static constexpr std::string_view SagaMaterial = "SagaMaterial";

    static int GetTotalLevelCount();
    /// Also reports the next level's number to analytics.
    static void SetTotalLevelCount(int level);
    static int IncreaseTotalLevelCount();
    /// The number of the level being played, from 1.
    static int GetLevelNumber() { return GetTotalLevelCount() + 1; }

    static int GetLoopIndex();
    static void SetLoopIndex(int index);
    static int IncreaseLoopIndex(int totalLoopCount);
    /// Loop 0 is the introduction and is played once: the last loop is followed by loop 1.
    static int LoopAfter(int index, int totalLoopCount);

    static int GetMiniGame();
    static void SetMiniGame(int index);
    static int IncreaseMiniGame();
    /// Goes back two, because passing the running level then adds one.
    static int DecreaseMiniGame();

    static int GetThemeIndex();
    static void SetThemeIndex(int index);
    static int IncreaseTheme(int totalThemeCount);

    static int GetSagaMaterialIndex();
    static void SetSagaMaterialIndex(int index);
    static int IncreaseSagaMaterialIndex(int totalMaterialCount);
};

}  // namespace RazivaRevorevu::Scripts::Level
