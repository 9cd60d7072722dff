/*
 * Turns the written description of levels into checked data and, for a preview, into a built
 * level. StageIDsOf is the parser that both the check after loading and RuntimeLevelCreator go
 * through, so the ids a mini-game was checked for are the ids its road is built from. A mini-game
 * with an unlisted stage, or a loop without mini-games, ends loading with a ContentFault.
 */
#include "game/runner/level/loop_data.h"

#include <algorithm>

#include "engine/content/content_value.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/runner/level/id_tables.h"
#include "game/runner/level/level.h"
#include "game/runner/level/runtime_level_creator.h"

namespace RazivaRevorevu::Scripts::Level {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void CheckStagesAreListed(const MiniGame& game) {
    for (const std::string& id : StageIDsOf(game.stageIDs, game.levelMode)) {
        if (StageSaveHandler::IsListed(id)) continue;
        throw engine::ContentFault(fmt::format("the stage id \"{}\" is missing from StageInfos", id));
    }
}

}  // namespace

// Gives one id more than the list has commas, so even an empty list yields one empty id. In
// BreakingUp, "7, 8_turn" becomes H, BreakupStart, 7, 8, BreakupFinish.
std::vector<std::string> StageIDsOf(std::string_view stages, LevelMode levelMode) {
    std::vector<std::string> ids;
    for (std::size_t start = 0; start <= stages.size();) {
        // After the last comma `find` gives npos, which the minimum turns into the end of the
        // text; `start` then passes the size and the loop ends.
        const std::size_t end = std::min(stages.find(',', start), stages.size());
        const std::string_view part = Trimmed(stages.substr(start, end - start));
        ids.emplace_back(part.substr(0, part.find('_')));
        start = end + 1;
    }
    if (levelMode == LevelMode::BreakingUp) {
        ids.insert(ids.begin(), {"H", "BreakupStart"});
        ids.emplace_back("BreakupFinish");
    }
    return ids;
}

void MiniGame::Describe(engine::Fields<MiniGame>& fields) {
    ENGINE_FIELDS(fields, stageIDs, levelMode);
    fields.AfterLoad(CheckStagesAreListed);
}

void LoopData::Describe(engine::Fields<LoopData>& fields) {
    ENGINE_FIELDS(fields, name, miniGames, testMode);
    fields.AfterLoad([](const LoopData& loop) {
        if (loop.miniGames.empty()) throw engine::ContentFault(fmt::format("the loop \"{}\" is empty", loop.name));
    });
}

// Without a mini-game of `testMode` it only logs, and `tempLevel` stays as it was.
void LoopData::CreateTempLevel() {
    const auto game = std::ranges::find(miniGames, testMode, &MiniGame::levelMode);
    if (game == miniGames.end()) {
        engine::Log::Error("Test MiniGame Not Found!");
        return;
    }
    const engine::Ref<RuntimeLevelCreator> builder = engine::Scene::Find<RuntimeLevelCreator>();
    tempLevel = builder->CreateLevel(game->stageIDs, name, testMode);
}

void LoopData::DeleteTempLevel() {
    if (tempLevel) tempLevel->Owner().DestroyNow();
}

void LevelData::Describe(engine::Fields<LevelData>& fields) {
    ENGINE_FIELDS(fields, levelID, dressStageIDs, weddingStageIDs, carRunnerStageIDs, cakeStackStageIDs,
                  breakingUpStageIDs);
}

}  // namespace RazivaRevorevu::Scripts::Level
