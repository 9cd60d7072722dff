#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace engine {
class SplineMesh;
}
class RotatingPlatform;

namespace RazivaRevorevu::Scripts::Collectible {
class ICollectibleItem;
}
namespace RazivaRevorevu::Scripts::Gate {
class IGateGroup;
}

namespace RazivaRevorevu::Scripts::Stage {

/// One piece of a level's road: a spline at its root, road meshes below it, and containers of items and gates.
class StageBase : public engine::Component {
public:
    static void Describe(engine::Fields<StageBase>& fields);

    /// Creates the items and the gates.
    virtual void Initialize();
    /// A runner has come onto the piece, or left it for the next.
    virtual void StartStage() {}
    virtual void FinishStage() {}

    engine::Spline& RoadSpline() const;
    /// Those that are shown.
    std::vector<engine::Ref<CurrencyCollectibleItem>> GetCurrencys() const;
    void UpdatePriceTags(int balance);

    /// Ice and water keep their own mesh and materials; top ground keeps its mesh.
    void UpdateRoadMesh(const engine::Asset<engine::Mesh>& mesh);
    void UpdateRoadMaterial(const std::vector<engine::Asset<engine::Material>>& materials);
    /// Hides the road and all that stands on it.
    void DeActiveStage();

private:
    std::vector<engine::Ref<engine::SplineMesh>> RoadMeshes() const;

    std::string ID;  ///< For the reader: stages are found through "StageInfos".
    engine::Ref<engine::Transform> collectableContainer;
    engine::Ref<engine::Transform> gateContainer;
    engine::Ref<engine::Transform> junctionContainer;

    std::vector<engine::Ref<Collectible::ICollectibleItem>> _collectibleItems;
    std::vector<engine::Ref<Gate::IGateGroup>> _gates;
};

}  // namespace RazivaRevorevu::Scripts::Stage
