#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/describe/forward.h"
#include "game/forward.h"
#include "game/game_enums.h"

namespace RazivaRevorevu::Scripts::Level {

/// The stage ids of a road, in order. `stages` is a comma-separated list in which an underscore starts a remark
/// ("3, 5_first swing"). The break-up chase gets its own pieces around them.
std::vector<std::string> StageIDsOf(std::string_view stages, LevelMode levelMode);

/// One level, before it is built.
struct MiniGame {
    static void Describe(engine::Fields<MiniGame>& fields);

    std::string stageIDs;
    LevelMode levelMode = LevelMode::GirlDress;
};

/// The levels that lead up to one wedding and follow it.
struct LoopData {
    static void Describe(engine::Fields<LoopData>& fields);

    /// A preview for level design: builds the first mini-game of `testMode` with the scene's builder.
    void CreateTempLevel();
    void DeleteTempLevel();

    std::string name;
    std::vector<MiniGame> miniGames;
    LevelMode testMode = LevelMode::GirlDress;

    engine::Ref<Level> tempLevel;
};

/// The older description of a level, with one road for each mode.
struct LevelData {
    static void Describe(engine::Fields<LevelData>& fields);

    int levelID = 0;
    std::string dressStageIDs;
    std::string weddingStageIDs;
    std::string carRunnerStageIDs;
    std::string cakeStackStageIDs;
    std::string breakingUpStageIDs;
};

}  // namespace RazivaRevorevu::Scripts::Level
