#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"
#include "game/game_enums.h"

class WeddingManager;

namespace RazivaRevorevu::Scripts::Level {

/// The look of the road in one mode.
struct RoadData {
    static void Describe(engine::Fields<RoadData>& fields);

    LevelMode levelMode = LevelMode::GirlDress;
    engine::Asset<engine::Mesh> roadMesh;
    std::vector<engine::Asset<engine::Material>> roadMaterials;
    /// What stands where the last piece ends, in the modes whose road leads straight into the garden.
    engine::Template<engine::Object> roadEnd;
};

/// Turns a string of stage ids into a level: stages laid end to end, and after them the platforms of the mode.
class RuntimeLevelCreator : public engine::Component {
public:
    static void Describe(engine::Fields<RuntimeLevelCreator>& fields);

    /// Without a game manager the level is only the road, for a look at it.
    Level& CreateLevel(std::string_view stages, std::string_view levelName, LevelMode levelMode);

    // The steps of CreateLevel. Each piece and platform goes to the end of the road so far.
    void CreateEmptyLevel();
    engine::Vec3 GetStartPoint() const;
    StageBase& InstantiateRoad(const engine::Template<StageBase>& stage, engine::Transform& parent);
    StageBase& AddRoad(const engine::Template<StageBase>& stage, engine::Transform& parent) {
        return InstantiateRoad(stage, parent);
    }
    void UpdateRoads(LevelMode levelMode);
    /// Finishes the end of the last piece with the mode's road end, below that piece.
    void AddRoadEnd(LevelMode levelMode);
    void CreateWeddingPlatform();
    void CreatePoolPlatform() { CreateFinishPlatform(poolPlatform); }
    void CreateIdlePlatform();

private:
    void OnCreate() override;
    void CheckRoadsData() const;

    void CreatePlatforms(LevelMode levelMode);
    void CreateFinishPlatform(const engine::Template<FinishController>& platform);
    /// Puts a new child of the level at the end of the road so far, facing along it.
    void PlaceAtRoadEnd(engine::Object& platform) const;

    engine::Template<Level> sampleLevel;
    engine::Template<FinishController> weddingPlatform;
    engine::Template<FinishController> poolPlatform;
    engine::Template<IdleManager> idlePlatform;
    engine::Ref<StageBase> startStage;  ///< The piece in the scene where every road begins.
    std::vector<RoadData> roadsData;
    engine::Ref<WeddingManager> weddingManager;

    std::vector<engine::Ref<StageBase>> currentStages;
    engine::Ref<engine::Spline> _lastSpline;
    engine::Ref<Level> _level;
    engine::Ref<FinishController> currentFinishController;
    engine::Ref<IdleManager> currentIdleManager;
    float idleOffset = 0;  ///< Along the world's forward axis.
};

}  // namespace RazivaRevorevu::Scripts::Level
