/*
 * Dresses the venue of a wedding road with sky, sea, ground, weather and rows of props.
 * InitWeddingManager comes first: it stores the finish and the road's length, moves its object to
 * the road's start and places hidden rows for the groups of the gates. GatePassed then opens what
 * matches the gate, takes those rows or places new ones, and drops in the ones ahead of the
 * player. Props move from preparedProps to activeProps as they are used, and ClearProps destroys
 * both.
 */
#include "modes/venue/wedding_manager.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline.h"
#include "engine/tween/tween.h"
#include "game/flow/game_manager.h"
#include "game/runner/gate/wedding_gate.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/stage/finish_controller.h"
#include "game/runner/stage/stage_base.h"
#include "modes/dress/platform_markers.h"

namespace {

constexpr float kGroundsHalfLength = 5;
constexpr float kFlowerHeight = 0.2f;

constexpr float kDropHeight = 2.5f;
constexpr float kDropTime = 0.3f;
constexpr float kTimeBetweenPairs = 0.025f;

void SetSky(const engine::Asset<engine::Material>& sky, engine::Color fogColor) {
    engine::RenderSettings::Current().sky = sky;
    engine::RenderSettings::Current().fogColor = fogColor;
}

// Left comes first: the confetti offset in PlaceRowsOf tells the sides apart by even and odd
// index.
std::vector<engine::Vec2> LeftAndRight(float distance, float height = 0) {
    return {{-distance, height}, {distance, height}};
}

/// Null when there is none.
PlatformGroupType* FirstOf(const std::vector<engine::Ref<PlatformGroupType>>& groups, GroupType groupType) {
    const auto found = std::ranges::find(groups, groupType, [](const auto& group) { return group->groupType; });
    return found == groups.end() ? nullptr : found->Get();
}

}  // namespace

void WeddingSkyOptions::Describe(engine::Fields<WeddingSkyOptions>& fields) {
    ENGINE_FIELDS(fields, groupType, skyBox, fogColor);
}

void WeddingManager::Describe(engine::Fields<WeddingManager>& fields) {
    ENGINE_FIELDS(fields, confettiPrefab, flowerPrefab, chairPrefab, DecorationsPrefab, grounds, sea, cloudMeadow);
    ENGINE_FIELDS(fields, roadWidth, confettiOffset, chairStartDistance, chairCount, chairBetweenDistance);
    ENGINE_FIELDS(fields, weathers, air, skyBoxOptions, defaultSkyBox, defaultSea, defaultFogColor, bonusLevelSkyBox,
                  bonusLevelSea, bonusLevelFogColor);
}

void WeddingManager::OnCreate() {
    // Hidden groups are listed too, as GatePassed has to find one before it is opened.
    groups = Owner().AllBelow<PlatformGroupType>(engine::Hidden::Include);
}

void WeddingManager::ResetWeddingManager() {
    SetSky(defaultSkyBox, defaultFogColor);
    sea->SetMaterial(defaultSea);
    SetSeaState(true);
    CloseAllWeathers();
    ClearProps();
    // The ground is laid under the wedding road alone: left where the last wedding was, it would lie across the road
    // of another mode.
    grounds->Hide();
}

// Changes the sky, the fog and the sea's material only; ResetWeddingManager puts the defaults
// back.
void WeddingManager::SetBonusLevel() {
    SetSky(bonusLevelSkyBox, bonusLevelFogColor);
    sea->SetMaterial(bonusLevelSea);
}

void WeddingManager::SetSeaState(bool shown) {
    sea->Owner().SetActive(shown);
    // Without the sea the world below the road would be empty: the meadow of clouds takes its place.
    cloudMeadow->SetActive(!shown);
}

void WeddingManager::InitWeddingManager(std::span<const engine::Ref<StageBase>> weddingStages,
                                        FinishController& finishController) {
    finish = finishController;
    // Summed afresh for each road. PlaceRowsOf ends its rows by this length, so it has to be known
    // before PrepareProps.
    roadLength = 0;
    for (const auto& stage : weddingStages) roadLength += stage->RoadSpline().Length();

    // There must be at least one stage, as the first and the last are read without a check.
    const engine::SplineSample start = weddingStages.front()->RoadSpline().Evaluate(0);
    // PlaceRows measures from this position and heading, so both are set before any prop is
    // placed.
    Owner().SetPosition(start.position);
    Owner().SetForward(start.forward);

    const float middle = (start.position.z + weddingStages.back()->RoadSpline().LastPoint().z) / 2;
    grounds->SetPosition({grounds->Position().x, grounds->Position().y, middle});
    // At scale 1 the ground reaches 5 either way, so this makes it reach `middle` either way, back
    // to z 0. For a road from z 0 to 200, `middle` is 100 and the scale 20.
    grounds->SetLocalScale({grounds->LocalScale().x, grounds->LocalScale().y, middle / kGroundsHalfLength});
    grounds->Show();
    // Has to come before PrepareProps, which skips a group that already has an entry and would
    // keep the last road's rows.
    ClearProps();
    PrepareProps(weddingStages);
}

void WeddingManager::PrepareProps(std::span<const engine::Ref<StageBase>> weddingStages) {
    for (const auto& stage : weddingStages) {
        for (const auto& gate : stage->Owner().AllBelow<WeddingGate>(engine::Hidden::Include)) {
            const GroupType groupType = gate->GetGroupType();
            // Gates may share a group, and only one set of rows is made ahead for it.
            if (std::ranges::find(preparedProps, groupType, &std::pair<GroupType, Props>::first) != preparedProps.end())
                continue;
            preparedProps.emplace_back(groupType, PlaceRowsOf(groupType, false));
        }
    }
    // Each gate's props join the active ones mid-run: that list has room for all that wait.
    std::size_t waiting = activeProps.size();
    for (const auto& [groupType, props] : preparedProps) waiting += props.size();
    activeProps.reserve(waiting);
}

WeddingManager::Props WeddingManager::TakeRowsOf(GroupType groupType) {
    const auto prepared = std::ranges::find(preparedProps, groupType, &std::pair<GroupType, Props>::first);
    // A taken entry stays in the list but is empty, so a second gate of the same group gets new
    // rows, placed on the spot.
    if (prepared == preparedProps.end() || prepared->second.empty()) return PlaceRowsOf(groupType);
    // Leaves the entry empty, so that ClearProps does not meet the same props in both lists.
    Props props = std::exchange(prepared->second, {});
    for (const auto& prop : props) prop->Show();
    return props;
}

void WeddingManager::ClearProps() {
    for (const auto& prop : activeProps) {
        prop->Hide();
        prop->Destroy();
    }
    activeProps.clear();
    for (const auto& [groupType, props] : preparedProps) {
        for (const auto& prop : props) {
            if (prop) prop->Destroy();
        }
    }
    preparedProps.clear();
    // The groups belong to the manager's own object and serve the next road, so their accessories
    // are closed and not destroyed.
    for (const auto& group : groups) PlatformAccessoriesType::CloseAll(group->Owner());
}

void WeddingManager::GatePassed(GroupType groupType, GameTheme theme, bool isGood) {
    if (!finish) return;  // The gate stands on another mode's road, which has no venue.

    finish->OpenPlatformAccessories(groupType, theme, isGood);
    if (const PlatformGroupType* group = FirstOf(groups, groupType)) {
        PlatformAccessoriesType::OpenMatching(group->Owner(), theme, isGood);
    }
    // A gate of any other group leaves the present weather as it is.
    if (groupType == GroupType::SnowAir || groupType == GroupType::RainAir || groupType == GroupType::LeavesAir) {
        OpenWeather(groupType);
    }
    ChangeSkyBox(groupType);

    Props props = TakeRowsOf(groupType);
    // Matched only now, since the rows were prepared by group alone, before the theme and the
    // outcome of the gate were known.
    for (const auto& prop : props) PlatformAccessoriesType::OpenMatching(*prop, theme, isGood);
    // Copied before the routine takes the list over, so that ClearProps can reach the props while
    // they are still dropping.
    activeProps.insert(activeProps.end(), props.begin(), props.end());
    StartRoutine(DropIn(std::move(props)));
}

WeddingManager::Props WeddingManager::PlaceRowsOf(GroupType groupType, bool shown) {
    // Rows stop short of `end`. On a road 100 long, those along the aisle stand from 0.5 to 98.5,
    // the seating from 10.5 to 95.5, and the backdrop from 2.5 to 104.5, past the end of the road.
    const Rows alongTheAisle{.first = 0.5f, .step = 2, .end = roadLength - 1};
    const Rows seating{.first = 10.5f, .step = 5, .end = roadLength - 1};
    const Rows backdrop{.first = 2.5f, .step = 17, .end = roadLength + 10};
    // With 3 chairs a side, they stand 0, 1 and 2 spacings out and this lies at 4, two spacings
    // beyond the last.
    const float beyondChairs =
        roadWidth + chairStartDistance + chairBetweenDistance * static_cast<float>(chairCount + 1);

    switch (groupType) {
        case GroupType::Flower:
            return PlaceRows(flowerPrefab, alongTheAisle, LeftAndRight(roadWidth, kFlowerHeight), shown);
        case GroupType::Confetti: {
            Props confetti = PlaceRows(confettiPrefab, alongTheAisle, LeftAndRight(roadWidth), shown);
            // The rows alternate left and right; the extra offset goes along the world's sideways axis.
            for (std::size_t i = 0; i < confetti.size(); ++i) {
                confetti[i]->Translate(engine::kRight * (i % 2 == 0 ? -confettiOffset : confettiOffset));
            }
            return confetti;
        }
        case GroupType::Chair: return PlaceRows(chairPrefab, seating, ChairPlaces(), shown);
        case GroupType::Theme: return PlaceRows(DecorationsPrefab, backdrop, LeftAndRight(beyondChairs), shown);
        // Groups such as the weathers have no rows, and their empty list gives DropIn nothing to
        // drop.
        default: return {};
    }
}

std::vector<engine::Vec2> WeddingManager::ChairPlaces() const {
    std::vector<engine::Vec2> places;
    // One whole side comes before the other, each from the aisle outwards. With 2 chairs a side, a
    // pair in DropIn is therefore two neighbours and not one chair from each side.
    for (float side : {1.0f, -1.0f}) {
        for (int chair = 0; chair < chairCount; ++chair) {
            const float distance = roadWidth + chairStartDistance + chairBetweenDistance * static_cast<float>(chair);
            places.emplace_back(side * distance, 0);
        }
    }
    return places;
}

WeddingManager::Props WeddingManager::PlaceRows(const engine::Template<engine::Object>& prop, Rows rows,
                                                const std::vector<engine::Vec2>& places, bool shown) {
    Props props;
    // A row is finished before the next one begins, so the list runs from the start of the road to
    // its end, the order in which DropIn lets the props fall.
    for (float along = rows.first; along < rows.end; along += rows.step) {
        const engine::Vec3 middle = Owner().Position() + Owner().Forward() * along;
        for (engine::Vec2 place : places) {
            // Sideways follows the manager's heading, while height follows the world's up.
            const engine::Vec3 position = middle + Owner().Right() * place.x + engine::kUp * place.y;
            props.emplace_back(prop.Instantiate(
                {.parent = &Owner(), .position = position, .rotation = engine::Euler({0, 0, 0}), .shown = shown}));
        }
    }
    return props;
}

engine::Routine WeddingManager::DropIn(Props props) {
    const float playerZ = GameManager::Instance().Levels().Girl()->Owner().Position().z;
    // The check takes this lambda's parameter for the routine's.
    const auto ahead = std::ranges::find_if(
        props, [&](const auto& prop) {  // NOLINT(cppcoreguidelines-avoid-reference-coroutine-parameters)
            return prop->Position().z >= playerZ;
        });
    // Props before the first one level with or ahead of the player stay in place without a drop.
    // When none is ahead, the index is 0 and the whole list drops in.
    const std::size_t first = ahead == props.end() ? 0 : static_cast<std::size_t>(ahead - props.begin());
    // GatePassed hands the props over shown, so those still waiting for their turn are hidden
    // first.
    for (std::size_t i = first; i < props.size(); ++i) props[i]->Hide();

    // The next level may clear the props away during a wait.
    for (std::size_t i = first; i < props.size() && props[i]; ++i) {
        engine::Object& prop = *props[i];
        // Read before the prop is lifted, as this is the height that the tween brings it back to.
        const float restingY = prop.Position().y;
        prop.Show();
        prop.Translate(engine::kUp * kDropHeight);
        engine::Tweens::MoveY(prop, restingY, kDropTime).SetEase(engine::Ease::InSine);
        // Waiting after odd indexes only lets two props fall together: 40 props from index 0 make
        // 20 waits, or at least half a second.
        if (i % 2 == 1) co_await engine::Seconds(kTimeBetweenPairs);
    }
}

void WeddingManager::CloseAllWeathers() {
    for (const auto& weather : weathers) weather->Hide();
}

void WeddingManager::CloseAirEffects() {
    PlatformAccessoriesType::CloseAll(*air);
}

void WeddingManager::CloseAirBursts() {
    air->ForEachBelow<PlatformGroupType>(engine::Hidden::Include, [](PlatformGroupType& group) {
        // Other groups below the air stay as they are, whereas CloseAirEffects hands over the air
        // as a whole.
        if (group.groupType == GroupType::Cake) PlatformAccessoriesType::CloseAll(group.Owner());
    });
}

void WeddingManager::CloseAltarSides() {
    // There is no finish to search until InitWeddingManager has been given one.
    if (!finish) return;
    finish->Owner().ForEachBelow<PlatformGroupType>(engine::Hidden::Include, [](PlatformGroupType& group) {
        if (group.groupType == GroupType::Theme || group.groupType == GroupType::Chair) {
            PlatformAccessoriesType::CloseAll(group.Owner());
        }
    });
}

void WeddingManager::OpenWeather(GroupType groupType) {
    // Closing first means that at most one weather shows, and none when the group has no entry.
    CloseAllWeathers();
    if (PlatformGroupType* weather = FirstOf(weathers, groupType)) weather->Show();
}

void WeddingManager::ChangeSkyBox(GroupType groupType) {
    const auto option = std::ranges::find(skyBoxOptions, groupType, &WeddingSkyOptions::groupType);
    // A group without an option keeps the present sky and fog.
    if (option != skyBoxOptions.end()) SetSky(option->skyBox, option->fogColor);
}
