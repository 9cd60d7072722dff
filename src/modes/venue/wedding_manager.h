#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/forward.h"
#include "game/game_enums.h"

class PlatformGroupType;

/// The sky that a wedding gate buys.
struct WeddingSkyOptions {
    static void Describe(engine::Fields<WeddingSkyOptions>& fields);

    GroupType groupType = GroupType::SkySunny;
    engine::Asset<engine::Material> skyBox;
    engine::Color fogColor;
};

/// Decorates the venue along a wedding's road as its gates are passed, and sets every level's sky, fog and sea.
class WeddingManager : public engine::Component {
public:
    static void Describe(engine::Fields<WeddingManager>& fields);

    /// Back to the everyday look, with no venue.
    void ResetWeddingManager();
    void SetBonusLevel();
    /// Without the sea, the road stands over clouds.
    void SetSeaState(bool shown);
    /// Lays the bare venue along a road that runs up world z from the origin.
    void InitWeddingManager(std::span<const engine::Ref<StageBase>> weddingStages, FinishController& finishController);

    void GatePassed(GroupType groupType, GameTheme theme, bool isGood);
    void CloseAllWeathers();
    /// Ends the gates' effects in the air over the road: they are placed for the road's camera, and the idle area's
    /// would meet them close up.
    void CloseAirEffects();
    /// Ends the gates' bursts that hang in the air in front of the camera, such as the cake's slices, when the road
    /// gives way to the altar: they would float round the arch. The weather, the confetti and the fireworks stay.
    void CloseAirBursts();
    /// Puts away the altar's tall ornaments and its witnesses once the garden's camera has taken over: from above they
    /// would stand cut at the foot of its picture.
    void CloseAltarSides();

    const std::vector<engine::Ref<engine::Object>>& ActiveProps() const { return activeProps; }

private:
    using Props = std::vector<engine::Ref<engine::Object>>;

    /// Rows across the road, at `first`, `first + step`... for as long as they lie before `end`.
    struct Rows {
        float first, step, end;
    };

    void OnCreate() override;

    void ClearProps();
    /// Puts in hidden, while the level is built, the props of each group that a gate of the road buys.
    void PrepareProps(std::span<const engine::Ref<StageBase>> weddingStages);
    /// Those prepared for the group, shown; placed now when there are none. Empty for a group that has no rows.
    Props TakeRowsOf(GroupType groupType);
    /// Empty for a group that has no rows.
    Props PlaceRowsOf(GroupType groupType, bool shown = true);
    /// One prop at each of the `places` (right, up) of every row.
    Props PlaceRows(const engine::Template<engine::Object>& prop, Rows rows, const std::vector<engine::Vec2>& places,
                    bool shown);
    std::vector<engine::Vec2> ChairPlaces() const;
    engine::Routine DropIn(Props props);

    void OpenWeather(GroupType groupType);
    void ChangeSkyBox(GroupType groupType);

    engine::Template<engine::Object> confettiPrefab;
    engine::Template<engine::Object> flowerPrefab;
    engine::Template<engine::Object> chairPrefab;
    engine::Template<engine::Object> DecorationsPrefab;
    engine::Ref<engine::Object> grounds;  ///< 10 long, round its middle.
    engine::Ref<engine::MeshRenderer> sea;
    engine::Ref<engine::Object> cloudMeadow;
    float roadWidth = 3.5f;  ///< From the road's middle to its edge.
    float confettiOffset = 0.7f;
    float chairStartDistance = 2;
    int chairCount = 4;  ///< On each side of a row.
    float chairBetweenDistance = 1.5f;
    std::vector<engine::Ref<PlatformGroupType>> weathers;
    engine::Ref<engine::Object> air;  ///< The weathers and the effects of the gates, which keep up with the camera.
    std::vector<WeddingSkyOptions> skyBoxOptions;
    engine::Asset<engine::Material> defaultSkyBox;
    engine::Asset<engine::Material> defaultSea;
    engine::Color defaultFogColor;
    engine::Asset<engine::Material> bonusLevelSkyBox;
    engine::Asset<engine::Material> bonusLevelSea;
    engine::Color bonusLevelFogColor;

    engine::Ref<FinishController> finish;
    float roadLength = 0;
    std::vector<engine::Ref<PlatformGroupType>> groups;
    Props activeProps;
    std::vector<std::pair<GroupType, Props>> preparedProps;
};
