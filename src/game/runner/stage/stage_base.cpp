/*
 * Manages one road piece: its items, its gates and the look of its road meshes. Initialize fills
 * the item and gate lists that UpdatePriceTags later walks, so price updates reach nothing before
 * it has run. Road meshes are not kept but looked up again on each call, and their layer decides
 * which parts of a restyling they accept.
 */
#include "game/runner/stage/stage_base.h"

#include "engine/describe/fields.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "game/layers.h"
#include "game/runner/collectible/road_items.h"
#include "game/runner/gate/gate_base.h"
#include "game/runner/stage/road_decorations.h"

namespace RazivaRevorevu::Scripts::Stage {

namespace {

bool HasOwnSurface(const engine::Object& road) {
    return road.Layer() == Layers::Ice || road.Layer() == Layers::WaterRoad;
}

}  // namespace

void StageBase::Describe(engine::Fields<StageBase>& fields) {
    ENGINE_FIELDS(fields, ID, collectableContainer, gateContainer, junctionContainer);
}

void StageBase::Initialize() {
    // A piece without a container keeps an empty list, so the loops here and in UpdatePriceTags
    // simply do nothing.
    if (collectableContainer) _collectibleItems = collectableContainer->AllBelow<Collectible::ICollectibleItem>();
    for (const auto& item : _collectibleItems) item->Create(Owner().Forward());

    if (gateContainer) _gates = gateContainer->AllBelow<Gate::IGateGroup>();
    for (const auto& group : _gates) group->Create();
}

engine::Spline& StageBase::RoadSpline() const {
    return Owner().Get<engine::Spline>();
}

std::vector<engine::Ref<engine::SplineMesh>> StageBase::RoadMeshes() const {
    // Hidden meshes are included, so a restyling also reaches roads that are not shown at the
    // time.
    return Owner().AllBelow<engine::SplineMesh>(engine::Hidden::Include);
}

std::vector<engine::Ref<CurrencyCollectibleItem>> StageBase::GetCurrencys() const {
    if (!collectableContainer) return {};
    return collectableContainer->AllBelow<CurrencyCollectibleItem>();
}

void StageBase::UpdatePriceTags(int balance) {
    for (const auto& item : _collectibleItems) item->UpdatePriceTag(balance);
    for (const auto& group : _gates) group->UpdatePriceTag(balance);
}

void StageBase::UpdateRoadMesh(const engine::Asset<engine::Mesh>& mesh) {
    for (const auto& road : RoadMeshes()) {
        // Top ground is left out here but not in UpdateRoadMaterial: it keeps its shape and still
        // takes the road's colours.
        if (!HasOwnSurface(road->Owner()) && road->Owner().Layer() != Layers::TopGround) road->SetMesh(mesh);
    }
}

void StageBase::UpdateRoadMaterial(const std::vector<engine::Asset<engine::Material>>& materials) {
    for (const auto& road : RoadMeshes()) {
        if (!HasOwnSurface(road->Owner())) road->Owner().Get<engine::MeshRenderer>().materials = materials;
    }
    auto* platform = Owner().FindBelow<RotatingPlatform>();
    // The drum takes the last material: from a list of three, the third. The empty check matters
    // because back() on an empty vector is undefined.
    if (platform && !materials.empty()) platform->UpdateMaterial(materials.back());
}

void StageBase::DeActiveStage() {
    if (collectableContainer) collectableContainer->Hide();
    if (gateContainer) gateContainer->Hide();
    for (const auto& road : RoadMeshes()) road->Hide();
    // Separators are in neither container and need not be road meshes, so they are picked out by
    // layer among the stage's children.
    for (engine::Object* child : Owner().Children()) {
        if (child->Layer() == Layers::Separator) child->Hide();
    }
}

}  // namespace RazivaRevorevu::Scripts::Stage
