/*
 * Keeps a road mesh in step with its piece and its spline, building it only when asked. A change
 * of either, or an edit of the spline's points, marks the road stale and queues it. BuildChanged
 * then empties the queue through Built, which may also be called earlier and hands the result to
 * the renderer.
 */
#include "engine/spline/spline_mesh.h"

#include "engine/describe/fields.h"
#include "engine/render/renderer.h"
#include "engine/spline/road_builder.h"
#include "engine/spline/spline.h"

namespace engine {
namespace {

RunStatic<std::vector<Ref<SplineMesh>>> staleRoads;

}  // namespace

void SplineMesh::Describe(Fields<SplineMesh>& fields) {
    ENGINE_FIELDS(fields, mesh, spline, from, to, offset);
}

void SplineMesh::BuildChanged() {
    for (const Ref<SplineMesh>& road : *staleRoads) {
        if (road) road->Built();
    }
    staleRoads->clear();
}

void SplineMesh::OnCreate() {
    SetMesh(mesh);
    SetSpline(spline ? spline : Owner().FindAbove<Spline>());
}

void SplineMesh::SetMesh(Asset<Mesh> piece) {
    mesh = std::move(piece);
    // The piece has the road's material slots, so it stands in until the road is built.
    if (auto* renderer = Owner().Find<MeshRenderer>()) renderer->mesh = mesh;
    Invalidate();
}

void SplineMesh::SetSpline(Ref<Spline> path) {
    if (spline) spline->Changed.Unsubscribe(this);
    spline = path;
    if (spline) spline->Changed.Subscribe(this, &SplineMesh::Invalidate);
    Invalidate();
}

const Asset<Mesh>& SplineMesh::Built() {
    if (!std::exchange(isStale, false)) return built;

    built = nullptr;
    if (mesh && spline) {
        const SplinePath& path = spline->LocalPath();
        // Keeps the stretch on the path: on one 12 long, a from of -1 and no to give 0 to 12. A
        // from beyond the end leaves nothing to cover, and the road is null.
        built =
            BuildRoad(*mesh, path, {std::max(from, 0.0f), std::min(to.value_or(path.Length()), path.Length()), offset});
    }
    if (auto* renderer = Owner().Find<MeshRenderer>()) renderer->mesh = built;
    return built;
}

void SplineMesh::Invalidate() {
    // A road that is already stale is queued already, so a run of edits adds one entry and raises
    // Changed once until Built clears the flag.
    if (std::exchange(isStale, true)) return;
    staleRoads->emplace_back(this);
    Changed.Raise();
}

}  // namespace engine
