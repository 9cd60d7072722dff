#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/render_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/forward.h"

class SagaDoor;
class SagaNode;
class SagaRoad;
class SagaRoadGenerator;

/// The colours of one loop on the saga map.
struct SagaMaterialData {
    static void Describe(engine::Fields<SagaMaterialData>& fields);

    engine::Asset<engine::Material> roadMaterial;
    engine::Asset<engine::Material> skyBox;
    engine::Color fogColor;
};

/// The map between levels: a road through the clouds with a node for each level, on which a token walks to the next.
class SagaManager : public engine::Component {
public:
    static void Describe(engine::Fields<SagaManager>& fields);

    /// One of the two ends each walk.
    engine::Event<> SagaCompleted;
    engine::Event<> ArrivedBonusLevel;

    /// Builds the map from the stored position on, in place of any earlier one.
    void InitSaga();
    /// Shows the map and walks to the next node. Does nothing during a walk.
    void StartSaga();
    /// Puts the token away, and gives back the sky that the map replaced.
    void CloseSaga();
    /// Puts up the sky of the loop being walked.
    void UpdateSkyBox() const;

    PlayerManager& Token() const { return *sagaPlayer; }

private:
    void OnCreate() override;
    void OnFrame() override;

    // Building.

    void ClearMap();
    void GenerateNextLoops(int count);
    void GenerateLoop(const LoopData& loop, bool isOpenRoad);
    void GenerateRoad(float neededRoadDistance, bool isOpenRoad);
    void GenerateNodes(const LoopData& loop, bool isOpenRoad);
    SagaNode& GenerateNode(engine::Spline& road, float distance);
    void GenerateDoor(const engine::Spline& road, std::vector<engine::Ref<SagaNode>> nodes);
    /// Lets go of the loops more than one piece behind the token: beyond the fog, and never walked again.
    void ForgetPassedLoops();
    const SagaMaterialData& StoredMaterials() const;

    // Walking.

    int StoredMiniGameIndex() const;
    bool IsInStepWithStoredPosition() const;
    void SetSagaPlayer();
    engine::Routine Walk();
    /// True on arrival.
    bool StepTowards(const SagaNode& target, float step);
    void UpdatePlayerPosiiton();
    void OpenNextDoor();

    bool isSagaEnable = true;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<engine::Spline> defaultSpline;  ///< The fixed road before the first loop.
    engine::Template<SagaRoad> sagaRoadPrefab;
    engine::Template<SagaDoor> doorPrefab;
    engine::Template<SagaNode> nodePrefab;
    engine::Ref<PlayerManager> sagaPlayer;
    engine::Ref<CameraController> cameraController;
    engine::Ref<SagaRoadGenerator> roadGenerator;
    std::vector<SagaMaterialData> materials;
    engine::Asset<engine::Material> disableRoadMaterial;
    engine::RenderSettings atmosphere;            ///< Its sky and the fog's colour come from `materials`.
    engine::Ref<engine::Transform> cloudsParent;  ///< The horizon, which keeps its distance from the token.
    float perNodeDistance = 9.61f;
    float playerSpeed = 5;

    engine::Ref<engine::Object> map;  ///< Holds all that has been generated.
    std::vector<engine::Ref<engine::Spline>> roads;
    std::vector<engine::Ref<SagaNode>> currentNodes;
    std::deque<engine::Ref<SagaDoor>> currentDoors;      ///< Those still locked,
    std::deque<engine::Ref<SagaRoad>> currentSagaRoads;  ///< and the pieces behind them.
    const LoopData* lastCreatedLoop = nullptr;

    std::size_t targetNode = 0;  ///< Indices into `currentNodes` and `roads`.
    std::size_t currentPlayerSpline = 0;
    double playerCurrentPercent = 0;
    bool lastTripDoorOpened = false;
    bool isPlayerMoving = false;
    float cloudDistance = 0;
    std::optional<engine::RenderSettings> levelAtmosphere;  ///< Kept while the map is shown.
};
