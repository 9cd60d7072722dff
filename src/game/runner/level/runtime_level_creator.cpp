/*
 * Builds a level by laying pieces and platforms one after another, with `_lastSpline` as the end
 * of the road so far. CreateLevel clears what the previous build left, lays the stages, styles
 * them and adds the road end; with a game manager it then adds the platforms and hands everything
 * to the level. The steps read what earlier ones stored, so their order matters: a finish platform
 * moves `_lastSpline` to its own road, and the idle area lands behind it.
 */
#include "game/runner/level/runtime_level_creator.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/content/content_value.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/spline/spline.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/id_tables.h"
#include "game/runner/level/level.h"
#include "game/runner/level/loop_data.h"
#include "game/runner/stage/finish_controller.h"
#include "idle/house/idle_manager.h"
#include "modes/venue/wedding_manager.h"

namespace RazivaRevorevu::Scripts::Level {

namespace {

/// A piece is not turned for a bend of fewer degrees.
constexpr float kSmallestBend = 10;
/// Between the end of the wedding platform's road and the idle area.
constexpr float kGapAfterVenue = 10;

// Flattened, so that a slope where two pieces meet does not count as a bend; only a turn to the
// side does.
engine::Vec3 HeadingAt(const engine::Spline& spline, double percent) {
    return engine::Normalized(engine::Flat(spline.Evaluate(percent).forward));
}

}  // namespace

void RoadData::Describe(engine::Fields<RoadData>& fields) {
    ENGINE_FIELDS(fields, levelMode, roadMesh, roadMaterials, roadEnd);
}

void RuntimeLevelCreator::Describe(engine::Fields<RuntimeLevelCreator>& fields) {
    ENGINE_FIELDS(fields, sampleLevel, weddingPlatform, poolPlatform, idlePlatform, startStage, roadsData,
                  weddingManager);
    fields.AfterLoad(&RuntimeLevelCreator::CheckRoadsData);
}

// UpdateRoads and AddRoadEnd dereference their search result without testing for the end, and rely
// on this check. A mode listed twice passes, and its first entry is the one used.
void RuntimeLevelCreator::CheckRoadsData() const {
    for (LevelMode mode : engine::EnumValues<LevelMode>()) {
        if (std::ranges::count(roadsData, mode, &RoadData::levelMode) > 0) continue;
        throw engine::ContentFault(fmt::format("the mode {} has no road data", engine::NameOf(mode)));
    }
}

void RuntimeLevelCreator::OnCreate() {
    StageSaveHandler::InitializeStages();
    PlayerSaveHandler::InitializePlayers();
    CollectibleSaveHandler::InitializeStages();
}

Level& RuntimeLevelCreator::CreateLevel(std::string_view stages, std::string_view levelName, LevelMode levelMode) {
    CreateEmptyLevel();
    _level->Owner().SetName(fmt::format("Level {}", levelName));
    for (const std::string& id : StageIDsOf(stages, levelMode)) {
        currentStages.emplace_back(AddRoad(StageSaveHandler::FindPart(id), _level->Owner()));
    }
    UpdateRoads(levelMode);
    AddRoadEnd(levelMode);
    weddingManager->ResetWeddingManager();
    if (levelMode == LevelMode::BonusLevel) weddingManager->SetBonusLevel();

    if (GameManager::Exists()) {
        CreatePlatforms(levelMode);
        _level->Owner().SetParent(&Owner());
        // The finish controller is null here unless the mode is Wedding or Pool, and the idle
        // manager is null in BreakingUp.
        _level->Initialize(currentStages, currentFinishController, currentIdleManager);
    }
    return *_level;
}

// A spline left from the previous build would start the new road at the old one's end, and a
// leftover offset would push the idle area of a Pool level 10 units away.
void RuntimeLevelCreator::CreateEmptyLevel() {
    _lastSpline = nullptr;
    idleOffset = 0;
    currentStages.clear();
    currentFinishController = nullptr;
    currentIdleManager = nullptr;
    _level = sampleLevel.Instantiate();
}

engine::Vec3 RuntimeLevelCreator::GetStartPoint() const {
    return _lastSpline ? _lastSpline->PositionAt(1) : engine::Vec3(0);
}

// Lays the piece at the end of the road and turns it to carry on the road's heading. If the road
// ends 90 degrees off the piece's own start, the piece is turned by 90; at 4 degrees it stays as
// it is. `_lastSpline` moves on last, because the angle is measured against the piece before.
StageBase& RuntimeLevelCreator::InstantiateRoad(const engine::Template<StageBase>& stage, engine::Transform& parent) {
    StageBase& piece = stage.Instantiate({.parent = &parent, .position = GetStartPoint()});
    if (_lastSpline) {
        const float bend =
            engine::SignedAngle(HeadingAt(piece.RoadSpline(), 0), HeadingAt(*_lastSpline, 1), engine::kUp);
        if (std::abs(bend) >= kSmallestBend) piece.Owner().Rotate(engine::kUp, bend);
    }
    _lastSpline = piece.RoadSpline();
    return piece;
}

void RuntimeLevelCreator::UpdateRoads(LevelMode levelMode) {
    const RoadData& road = *std::ranges::find(roadsData, levelMode, &RoadData::levelMode);
    const auto restyle = [&](StageBase& stage) {
        stage.UpdateRoadMesh(road.roadMesh);
        stage.UpdateRoadMaterial(road.roadMaterials);
    };
    for (const auto& stage : currentStages) restyle(*stage);
    // The start piece belongs to the scene and not to `currentStages`, so it needs its own call.
    if (GameManager::Exists()) restyle(*startStage);
}

void RuntimeLevelCreator::AddRoadEnd(LevelMode levelMode) {
    const RoadData& road = *std::ranges::find(roadsData, levelMode, &RoadData::levelMode);
    if (!road.roadEnd || currentStages.empty()) return;
    // Below the last piece, so that the platforms after it still find that piece's road as the level's last child.
    engine::Object& end = road.roadEnd.Instantiate(currentStages.back()->Owner());
    PlaceAtRoadEnd(end);
}

void RuntimeLevelCreator::CreatePlatforms(LevelMode levelMode) {
    if (levelMode == LevelMode::Pool) CreatePoolPlatform();
    if (levelMode == LevelMode::Wedding) {
        CreateWeddingPlatform();
        weddingManager->InitWeddingManager(currentStages, *currentFinishController);
    }
    if (levelMode != LevelMode::BreakingUp) CreateIdlePlatform();
    if (levelMode == LevelMode::ManDress) weddingManager->SetSeaState(false);
}

void RuntimeLevelCreator::CreateWeddingPlatform() {
    CreateFinishPlatform(weddingPlatform);
    idleOffset = kGapAfterVenue;
}

void RuntimeLevelCreator::CreateIdlePlatform() {
    currentIdleManager = idlePlatform.Instantiate(_level->Owner());
    PlaceAtRoadEnd(currentIdleManager->Owner());
    currentIdleManager->Owner().Translate(engine::kForward * idleOffset);
    currentIdleManager->InitIdleManager();
}

// The platform is placed before `_lastSpline` moves to its road; the other way round it would be
// put at its own end.
void RuntimeLevelCreator::CreateFinishPlatform(const engine::Template<FinishController>& platform) {
    currentFinishController = platform.Instantiate(_level->Owner());
    PlaceAtRoadEnd(currentFinishController->Owner());
    _lastSpline = currentFinishController->RoadSpline();
}

// The turn is measured from the platform's present heading, so it also works for a road end whose
// parent piece has already been turned.
void RuntimeLevelCreator::PlaceAtRoadEnd(engine::Object& platform) const {
    platform.SetPosition(_lastSpline->LastPoint());
    platform.Rotate(engine::kUp,
                    engine::SignedAngle(platform.Forward(), _lastSpline->Evaluate(1).forward, engine::kUp));
}

}  // namespace RazivaRevorevu::Scripts::Level
