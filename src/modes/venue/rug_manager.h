#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "game/forward.h"
#include "game/game_enums.h"

struct RugMaterialOption {
    static void Describe(engine::Fields<RugMaterialOption>& fields);

    GameTheme theme = GameTheme::Classic;
    engine::Asset<engine::Material> floorMaterial;
    engine::Asset<engine::Material> cylinderMaterial;
};

/// The aisle rug, which unrolls from its gate to the end of the road.
class RugManager : public engine::Component {
public:
    static void Describe(engine::Fields<RugManager>& fields);

    void OpenRug(engine::Vec3 finishPoint);
    /// Readies it while it waits hidden, to be laid mid-run: a material slot for each part, and for each theme a floor
    /// material of its own, with room for the pattern's scale, as unrolling it would make.
    void Prepare();

private:
    void OnCreate() override;

    void UnrollTo(float weight);

    engine::Ref<engine::MeshRenderer> cylinder;  ///< The part that is still rolled up.
    engine::Ref<engine::MeshRenderer> floor;     ///< 1 long, and longer with its blend weight.
    float openSpeed = 20;
    engine::Ease openEase = engine::Ease::Linear;
    std::vector<RugMaterialOption> materialOptions;
    float perShapeDistance = 5;                              ///< The length that each unit of blend weight adds.
    std::vector<engine::Asset<engine::Material>> ownFloors;  ///< By option, made by Prepare; handed over when shown.
};
