/*
 * Lays a road in pieces, one for each loop of levels, and walks a token along it from node to
 * node. InitSaga clears the map, builds the stored loop open and further loops behind doors, then
 * places the token before its target. StartSaga rebuilds if map and stored position disagree, adds
 * a loop after a trip that opened a door, and starts Walk, which calls StepTowards frame by frame.
 * The token's place is a piece in `roads` and a percent along it. Loops are told apart by address,
 * so a LoopData must stay where it is while nodes point to it.
 */
#include "idle/saga/saga_manager.h"

#include <algorithm>
#include <span>

#include "engine/content/content_value.h"
#include "engine/core/log.h"
#include "engine/host/input.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline.h"
#include "engine/time/time.h"
#include "game/config/ab_controller.h"
#include "game/runner/camera/camera_controller.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/save/level_save_data.h"
#include "idle/saga/saga_door.h"
#include "idle/saga/saga_node.h"
#include "idle/saga/saga_road.h"

namespace {

using UpdateMethod = engine::CameraRig::UpdateMethod;

// Loops kept locked ahead of the open one. A trip through a door opens one and the next StartSaga
// adds one, so the number holds.
constexpr int kLockedLoops = 3;
// The token halts at the node, this far along the road before the mesh that pictures it.
constexpr float kNodeMeshOffsetDistance = 1.7f;
constexpr float kDoorOpeningDistance = 1.5f;
constexpr float kArrivalPause = 1;

std::vector<LevelMode> NodeModesOf(const LoopData& loop) {
    std::vector<LevelMode> modes;
    for (const MiniGame& game : loop.miniGames) modes.push_back(game.levelMode);
    // The bonus level comes last, so its index equals the number of mini games and the node after
    // it is the first of the next loop. IsInStepWithStoredPosition relies on that.
    if (ABController::instance().CheckABState(ABController::ABState::BonusLevel))
        modes.push_back(LevelMode::BonusLevel);
    return modes;
}

/// Whether shadows are drawn is the frame-rate test's to decide.
void ApplyKeepingShadows(engine::RenderSettings settings) {
    settings.shadows = engine::RenderSettings::Current().shadows;
    engine::RenderSettings::Current() = std::move(settings);
}

}  // namespace

void SagaMaterialData::Describe(engine::Fields<SagaMaterialData>& fields) {
    ENGINE_FIELDS(fields, roadMaterial, skyBox, fogColor);
}

void SagaManager::Describe(engine::Fields<SagaManager>& fields) {
    ENGINE_FIELDS(fields, isSagaEnable, levelManager, defaultSpline, sagaRoadPrefab, doorPrefab, nodePrefab);
    ENGINE_FIELDS(fields, sagaPlayer, cameraController, roadGenerator, materials, disableRoadMaterial, atmosphere);
    ENGINE_FIELDS(fields, cloudsParent, perNodeDistance, playerSpeed);
}

void SagaManager::OnCreate() {
    // The gap to keep along z: with the clouds at 80 and the token at 0, a token at 30 puts them
    // at 110.
    cloudDistance = cloudsParent->Position().z - sagaPlayer->Owner().Position().z;
}

void SagaManager::OnFrame() {
    // StartSaga reads `currentNodes` at `targetNode`, so the key waits until a map has been built.
    if (map && engine::Input::WasKeyPressed(engine::Key::L)) StartSaga();
}

// Building.

void SagaManager::InitSaga() {
    if (!isSagaEnable) return;
    ClearMap();

    // Read before any piece is generated, because GenerateRoad moves the stored index on. The
    // fixed road and the sky thus match the first piece.
    const SagaMaterialData& first = StoredMaterials();
    defaultSpline->Owner().Get<engine::MeshRenderer>().SetMaterial(first.roadMaterial);
    atmosphere.sky = first.skyBox;
    atmosphere.fogColor = first.fogColor;

    GenerateLoop(levelManager->GetCurrentLoop(), true);
    GenerateNextLoops(kLockedLoops);
    SetSagaPlayer();
}

void SagaManager::ClearMap() {
    if (map) map->DestroyNow();
    map = engine::Object::Create("Map", &Owner());
    // These lists refer to objects that went with the old map. An empty `roads` also tells the
    // generating methods that the next piece is the first.
    roads.clear();
    currentNodes.clear();
    currentDoors.clear();
    currentSagaRoads.clear();
    lastTripDoorOpened = false;
    roadGenerator->InitGenerator();
}

void SagaManager::GenerateNextLoops(int count) {
    // GenerateLoop updates `lastCreatedLoop`, so each pass continues from the loop made by the one
    // before. One loop must already exist.
    for (int made = 0; made < count; ++made) GenerateLoop(levelManager->GetNextLoop(*lastCreatedLoop), false);
}

void SagaManager::GenerateLoop(const LoopData& loop, bool isOpenRoad) {
    lastCreatedLoop = &loop;
    // Pieces meet half-way between two nodes. The first leaves room for a whole walk before its first node.
    const float walks = static_cast<float>(NodeModesOf(loop).size()) + (roads.empty() ? 0.5f : 0);
    GenerateRoad(perNodeDistance * walks, isOpenRoad);
    GenerateNodes(loop, isOpenRoad);
}

void SagaManager::GenerateNodes(const LoopData& loop, bool isOpenRoad) {
    const std::vector<LevelMode> modes = NodeModesOf(loop);
    engine::Spline& road = *roads.back();
    // With 3 nodes 9.61 apart, the first piece is 33.635 long with nodes at 9.61, 19.22 and 28.83,
    // which leaves 4.805 at its end. The next is 28.83 long and has its first node at 4.805, so
    // the walk across the seam is 9.61 again.
    float distance = roads.size() == 1 ? perNodeDistance : perNodeDistance / 2;

    std::vector<engine::Ref<SagaNode>> nodes;
    for (int index = 0; index < std::ssize(modes); ++index, distance += perNodeDistance) {
        SagaNode& node = GenerateNode(road, distance);
        node.loop = &loop;
        node.miniGameIndex = index;
        node.InitNode(modes[index], isOpenRoad, road.PositionAt(road.Travel(0, distance + kNodeMeshOffsetDistance)));
        nodes.emplace_back(node);
    }
    if (!isOpenRoad) GenerateDoor(road, std::move(nodes));
}

void SagaManager::GenerateRoad(float neededRoadDistance, bool isOpenRoad) {
    const engine::Vec3 start = (roads.empty() ? defaultSpline : roads.back())->PositionAt(1);
    SagaRoad& piece = sagaRoadPrefab.Instantiate(*map);
    roads.emplace_back(piece.InitRoad(roadGenerator->GetSagaPath(neededRoadDistance), start));

    piece.UpdateMaterials(StoredMaterials().roadMaterial, disableRoadMaterial, isOpenRoad);
    // Moves on only after the piece has taken its material, so that the next piece gets the next
    // entry.
    LevelSaveData::IncreaseSagaMaterialIndex(static_cast<int>(materials.size()));
    if (!isOpenRoad) currentSagaRoads.emplace_back(piece);
}

SagaNode& SagaManager::GenerateNode(engine::Spline& road, float distance) {
    SagaNode& node = nodePrefab.Instantiate(*map);
    node.nodeSpline = road;
    // Kept as a percent, not a distance, because StepTowards compares it with the token's own
    // percent.
    node.nodePercent = road.Travel(0, distance);
    node.Owner().SetPosition(road.PositionAt(node.nodePercent));
    currentNodes.emplace_back(node);
    return node;
}

// The door stands at the start of the piece it locks, turned along the road. Doors and locked
// pieces are queued in the same order, one of each per loop, so their fronts belong together.
void SagaManager::GenerateDoor(const engine::Spline& road, std::vector<engine::Ref<SagaNode>> nodes) {
    const engine::SplineSample start = road.Evaluate(0);
    SagaDoor& door = doorPrefab.Instantiate({map.Get(), start.position, start.Rotation()});
    door.InitDoor(std::move(nodes));
    currentDoors.emplace_back(door);
}

void SagaManager::ForgetPassedLoops() {
    // One piece behind the token is kept. With the token on piece 2, piece 0 goes and the token's
    // index becomes 1.
    if (currentPlayerSpline < 2) return;
    const auto dropped = static_cast<std::ptrdiff_t>(currentPlayerSpline - 1);
    const auto droppedRoads = std::span(roads).first(static_cast<std::size_t>(dropped));
    const auto isOnDroppedRoad = [&](const engine::Ref<SagaNode>& node) {
        return std::ranges::count(droppedRoads, node->nodeSpline) > 0;
    };
    // Nodes lie in road order, so those to drop form an unbroken run at the front. They are
    // counted while `roads` still holds the pieces that the test compares with.
    const std::ptrdiff_t droppedNodes = std::ranges::find_if_not(currentNodes, isOnDroppedRoad) - currentNodes.begin();

    // The map is built loop after loop, so all that comes before the first piece kept belongs to the loops let go.
    const engine::Object* firstKept = &roads[static_cast<std::size_t>(dropped)]->Owner();
    while (firstKept->Parent() != map.Get()) firstKept = firstKept->Parent();
    // Walks over a copy, so that the loop does not depend on what destroying a part does to the
    // list of children.
    for (engine::Object* part : std::vector(map->Children().begin(), map->Children().end())) {
        if (part == firstKept) break;
        part->Destroy();
    }
    roads.erase(roads.begin(), roads.begin() + dropped);
    currentNodes.erase(currentNodes.begin(), currentNodes.begin() + droppedNodes);
    // Both indices shift by what was erased in front of them, and so still mean the same piece and
    // node.
    currentPlayerSpline -= static_cast<std::size_t>(dropped);
    targetNode -= static_cast<std::size_t>(droppedNodes);
}

const SagaMaterialData& SagaManager::StoredMaterials() const {
    // The divisor of at least 1 avoids a division by zero. With no materials at all, `at` then
    // throws.
    return materials.at(LevelSaveData::GetSagaMaterialIndex() % std::max<std::size_t>(materials.size(), 1));
}

// Walking.

int SagaManager::StoredMiniGameIndex() const {
    // Wraps within the loop: with 3 mini games, a stored index of 7 gives 1. The loop needs at
    // least one mini game.
    return levelManager->GetMiniGameIndex() % static_cast<int>(levelManager->GetCurrentLoop().miniGames.size());
}

bool SagaManager::IsInStepWithStoredPosition() const {
    // A bonus level has no stored position: by then that of the level after it is stored.
    const bool isBonus = currentNodes[targetNode]->Mode() == LevelMode::BonusLevel;
    const SagaNode& next = *currentNodes[isBonus ? targetNode + 1 : targetNode];
    return next.loop == &levelManager->GetCurrentLoop() && next.miniGameIndex == StoredMiniGameIndex();
}

void SagaManager::SetSagaPlayer() {
    // Right only for a fresh map, where the current loop's nodes come first. Index 2 puts the
    // token at node 1, and index 0 at the start of the road.
    targetNode = StoredMiniGameIndex();
    currentPlayerSpline = 0;
    playerCurrentPercent = targetNode == 0 ? 0 : currentNodes[targetNode - 1]->nodePercent;
}

void SagaManager::StartSaga() {
    if (!isSagaEnable) {
        // With the map switched off, the end is announced at once, so whoever waits for it can go
        // on.
        SagaCompleted.Raise();
        return;
    }
    if (isPlayerMoving) return;
    if (!IsInStepWithStoredPosition()) InitSaga();
    // A rebuild has already cleared this flag through ClearMap, so a fresh map is not extended as
    // well.
    if (std::exchange(lastTripDoorOpened, false)) {
        GenerateNextLoops(1);
        ForgetPassedLoops();
    }

    // Taken only once until CloseSaga. A second walk in between would otherwise store the map's
    // sky as the level's.
    if (!levelAtmosphere) levelAtmosphere = engine::RenderSettings::Current();
    UpdateSkyBox();
    sagaPlayer->Show();
    sagaPlayer->CloseCollectibles();
    sagaPlayer->LoadCollectibles();
    cameraController->SetTargets(CameraType::Saga, sagaPlayer->Owner());
    cameraController->StartSagaCamera();
    StartRoutine(Walk());
}

void SagaManager::CloseSaga() {
    if (!levelAtmosphere) return;
    ApplyKeepingShadows(*std::exchange(levelAtmosphere, std::nullopt));
    sagaPlayer->Hide();
}

engine::Routine SagaManager::Walk() {
    const engine::Ref<SagaNode> target = currentNodes[targetNode];
    isPlayerMoving = true;
    // The name left behind would hang between the camera and the token as the camera follows it.
    if (targetNode > 0) currentNodes[targetNode - 1]->CloseText();
    target->OpenText();
    sagaPlayer->StartSagaWalk();
    // During the walk the camera is updated from UpdatePlayerPosiiton, right after the token has
    // moved.
    cameraController->ChangeCameraUpdateMode(UpdateMethod::Manual);

    while (!StepTowards(*target, playerSpeed * engine::Time::Delta())) co_await engine::NextFrame();

    cameraController->ChangeCameraUpdateMode(UpdateMethod::Automatic);
    // Advanced before the event is raised, so a handler that starts the next walk gets the next
    // node.
    ++targetNode;
    sagaPlayer->StoptSagaWalk();
    co_await engine::Seconds(kArrivalPause);

    engine::Log::Info("Saga compelted");
    // Cleared before the news: a handler that goes on at once (a declined bonus level walks on) would be refused.
    isPlayerMoving = false;
    (target->Mode() == LevelMode::BonusLevel ? ArrivedBonusLevel : SagaCompleted).Raise();
}

bool SagaManager::StepTowards(const SagaNode& target, float step) {
    const auto isOnTargetRoad = [&] { return roads[currentPlayerSpline] == target.nodeSpline; };
    if (!isOnTargetRoad()) {
        const float rest = roads[currentPlayerSpline]->Length(playerCurrentPercent, 1);
        // One door a trip. A step past the end makes the difference negative, so even a long frame
        // opens the door before the token crosses.
        if (!lastTripDoorOpened && rest - step <= kDoorOpeningDistance) OpenNextDoor();
        if (rest < step) {
            // What is left of the step carries over: 0.04 of road and a step of 0.1 give 0.06 on
            // the next piece.
            step -= rest;
            ++currentPlayerSpline;
            playerCurrentPercent = 0;
        }
    }
    playerCurrentPercent = roads[currentPlayerSpline]->Travel(playerCurrentPercent, step);

    const bool hasArrived = isOnTargetRoad() && playerCurrentPercent >= target.nodePercent;
    // Takes back any overshoot, so the next walk begins exactly at the node.
    if (hasArrived) playerCurrentPercent = target.nodePercent;
    UpdatePlayerPosiiton();
    return hasArrived;
}

void SagaManager::UpdatePlayerPosiiton() {
    const engine::SplineSample place = roads[currentPlayerSpline]->Evaluate(playerCurrentPercent);
    sagaPlayer->Owner().SetPosition(place.position);
    sagaPlayer->Owner().SetForward(place.forward);

    const engine::Vec3 clouds = cloudsParent->Position();
    cloudsParent->SetPosition({clouds.x, clouds.y, place.position.z + cloudDistance});
    cameraController->UpdateManuelCam();
}

void SagaManager::OpenNextDoor() {
    lastTripDoorOpened = true;
    currentDoors.front()->OpenDoor();
    currentDoors.pop_front();

    SagaRoad& road = *currentSagaRoads.front();
    currentSagaRoads.pop_front();
    road.OpenRoad();

    // The lookup finds an entry because GenerateRoad took the piece's material from this same
    // list. If entries share a road material, the first one gives the colours.
    const auto colours = std::ranges::find(materials, road.OpenMaterial(), &SagaMaterialData::roadMaterial);
    atmosphere.sky = colours->skyBox;
    atmosphere.fogColor = colours->fogColor;
    UpdateSkyBox();
}

void SagaManager::UpdateSkyBox() const {
    ApplyKeepingShadows(atmosphere);
}
