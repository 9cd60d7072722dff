/*
 * Turns the running mesh renderers into sorted batches, each one instanced draw call, for shadows,
 * solids, thin solids and what is see-through. Add makes a batch for each slot, whose
 * firstInstance points into the collected records. Collect then groups equal calls, picks coarser
 * meshes, sorts and merges. Merge copies the records into the instances in drawing order, and from
 * there on firstInstance points into those.
 */
#include "desktop/render/mesh_queue.h"

#include <algorithm>

#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace desktop {
namespace {

using namespace engine;
using Batch = MeshQueue::Batch;

/// How far a coarser mesh may stray at most: in the picture, and in the shadow map, whose edges are blurred.
constexpr float kStrayPixels = 1.25f;
constexpr float kStrayTexels = 1.5f;
// A switch to a coarser mesh splits a call in two, so it must save at least this many triangles.
constexpr int kTrianglesWorthACall = 400;

/// Whether its pattern goes by the vertices' texture coordinates or places.
bool IsPatterned(const Look& look) {
    return look.mainTexture || (look.shader != Shader::Lit && look.shader != Shader::Unlit);
}

// The lengths of the matrix's first three columns are the scales along the mesh's axes.
float LargestScale(const Mat4& place) {
    return std::max({glm::length(place[0]), glm::length(place[1]), glm::length(place[2])});
}

/// Whether a thin part of a plain solid may be widened somewhere along it, at the far side of its bounds at most.
bool MayBeWidened(const MeshRenderer& renderer, const Mesh& mesh, const Mat4& place, const Look& look, const View& view,
                  const Bounds& bounds) {
    if (mesh.Thinnest() == 0 || renderer.blendWeight != 0 || IsPatterned(look) || look.cut != Clearing::Cut::Nothing) {
        return false;
    }
    // The thin part may lie along the axis that is shrunk most, so the smallest scale is the
    // careful one here.
    const float smallestScale = std::min({glm::length(place[0]), glm::length(place[1]), glm::length(place[2])});
    return mesh.Thinnest() * smallestScale < view.LeastRadius(view.Depth(bounds.center) + glm::length(bounds.extents));
}

// What has to be equal for batches to share a draw call. Mirrored copies are kept apart because
// their triangles wind the other way.
auto CallOf(const Batch& batch) {
    return std::tuple(batch.look, batch.mesh->Version(), batch.range.firstIndex, batch.range.indexCount,
                      batch.mirrored);
}

void GroupByCall(std::vector<Batch>& batches) {
    // Within a call the tolerances rise, which CoarsenSolids relies on.
    std::ranges::sort(batches, {},
                      [](const Batch& batch) { return std::tuple(CallOf(batch), batch.tolerance, batch.depth); });
}

}  // namespace

void MeshQueue::Collect(const View& view, const ShadowMap& shadowMap) {
    // The batches of the last frame point at meshes this handed out, so its frame ends here, right
    // before they are cleared, and not while they wait to be drawn.
    coarse.EndFrame();
    looks.clear();
    collected.clear();
    instances.clear();
    for (auto* batches : {&casters, &solids, &seeThrough, &thinSolids}) batches->clear();
    RunningSet<MeshRenderer>::ForEach([&](const MeshRenderer& renderer) {
        if (renderer.mesh) Add(renderer, view, shadowMap);
    });

    GroupByCall(casters);
    for (auto* plain : {&solids, &thinSolids}) {
        GroupByCall(*plain);
        CoarsenSolids(*plain);
    }
    // Equal depths fall back to the order of collecting, so that they don't swap from frame to
    // frame.
    for (auto* backToFront : {&seeThrough, &thinSolids}) {
        std::ranges::sort(*backToFront, {},
                          [](const Batch& batch) { return std::pair(-batch.depth, batch.firstInstance); });
    }
    for (auto* batches : {&casters, &solids, &seeThrough, &thinSolids}) Merge(*batches);
    // Front to back, so that near things hide what lies behind before it is shaded. It must follow
    // Merge, which needs equal calls side by side; moving whole batches leaves their instances
    // valid.
    std::ranges::sort(solids, {}, [](const Batch& batch) { return std::pair(batch.depth, batch.firstInstance); });
}

void MeshQueue::Add(const MeshRenderer& renderer, const View& view, const ShadowMap& shadowMap) {
    const Bounds bounds = renderer.WorldBounds();
    const bool seen = view.Sees(bounds);
    // A thing out of view may still throw its shadow into it.
    const bool casts = renderer.castShadows && RenderSettings::Current().shadows && shadowMap.Needs(bounds, view);
    if (!seen && !casts) return;
    const Mat4& place = renderer.DrawMatrix();
    const float volume = glm::determinant(glm::mat3(place));
    // A place flattened to nothing is left out, which also keeps the division by the scale below
    // from meeting zero. A negative volume means mirrored.
    if (volume == 0) return;

    const float depth = view.Depth(bounds.center);
    const bool isFar = renderer.farDistance > 0 && depth > renderer.farDistance;
    // Beyond its far distance a renderer without a far mesh vanishes along with its shadow.
    if (isFar && !renderer.farMesh) return;

    const Mesh& mesh = isFar ? *renderer.farMesh : *renderer.mesh;
    const Clearing::Cut cut = view.clearing.CutOf(renderer, bounds);
    if (cut == Clearing::Cut::Gone) return;
    // A coarser copy has no second shape.
    const bool isBlended = renderer.blendWeight != 0 && !mesh.blendShape.empty();
    // Turns a length in the world into the mesh's own units. The largest scale is the strictest:
    // at scale 2 a stray of 0.1 allows 0.05.
    const float toLocal = isBlended ? 0 : 1 / LargestScale(place);
    for (int slot = 0; slot < std::ssize(mesh.slots); ++slot) {
        auto [look, color] = LookOf(renderer, slot);
        look.cut = cut;
        if (mesh.slots[slot].indexCount == 0 || color.a <= 0) continue;
        Batch batch{&mesh, mesh.slots[slot], IndexOf(look), volume < 0, depth, collected.size()};
        // Must directly follow the batch made above, whose firstInstance is this record's index.
        // The transposing turns rows into columns, so that cutting to three keeps the upper three
        // rows.
        collected.push_back({glm::mat3x4(glm::transpose(place)), color, renderer.blendWeight / kFullBlendWeight});
        batch.slot = slot;
        // Works on a copy with the shadow's own tolerance; the batch for the picture keeps the
        // full mesh for now.
        if (casts && look.CastsShadow()) AddCaster(Coarsened(batch, kStrayTexels * shadowMap.TexelSize() * toLocal));
        if (!seen) continue;
        if (look.pass != Look::Pass::Solid) {
            seeThrough.push_back(batch);
            continue;
        }
        // A patterned look is given no tolerance, since moved vertices would shift its pattern.
        if (!IsPatterned(look)) batch.tolerance = kStrayPixels * view.PixelSize(bounds) * toLocal;
        if (MayBeWidened(renderer, mesh, place, look, view, bounds)) {
            thinSolids.push_back(batch);
            continue;
        }
        // What is large is mostly ground or sea, and lies behind whatever stands on it.
        batch.depth = glm::distance(view.eye, bounds.center) + glm::length(bounds.extents);
        solids.push_back(batch);
    }
}

Batch MeshQueue::Coarsened(Batch batch, float tolerance) {
    batch.mesh = &coarse.Within(*batch.mesh, tolerance);
    // A coarser mesh has index ranges of its own, so the range is looked up again by slot.
    batch.range = batch.mesh->slots[batch.slot];
    return batch;
}

void MeshQueue::CoarsenSolids(std::vector<Batch>& batches) {
    for (auto first = batches.begin(); first != batches.end();) {
        // Kept as a copy, and the end found before the loop, because the loop changes the meshes
        // that the call is made of.
        const auto call = CallOf(*first);
        const auto end = std::find_if(first, batches.end(), [&](const Batch& batch) { return CallOf(batch) != call; });
        Batch inUse = Coarsened(*first, first->tolerance);
        for (; first != end; ++first) {
            const Batch fit = Coarsened(*first, first->tolerance);
            // As tolerances rise, what fits this batch fits all the rest of the group, so the
            // saving counts for each of them. Going from 3000 to 2400 indices saves 200 triangles
            // a copy: with two left that is 400 and the mesh is switched, with one left it is not.
            const auto saved = (std::int64_t{inUse.range.indexCount} - fit.range.indexCount) / 3 * (end - first);
            if (saved >= kTrianglesWorthACall) inUse = fit;
            first->mesh = inUse.mesh;
            first->range = inUse.range;
        }
    }
}

void MeshQueue::AddCaster(Batch caster) {
    // Only the shape matters for a shadow, so all casters get one number here and can be merged
    // across looks. It does not name their real look.
    caster.look = 0;
    if (!casters.empty()) {
        Batch& last = casters.back();
        const bool continuesLast = last.mesh == caster.mesh &&
                                   last.range.firstIndex + last.range.indexCount == caster.range.firstIndex &&
                                   collected[last.firstInstance].placeRows == collected[caster.firstInstance].placeRows;
        if (continuesLast) {
            // Neighbouring slots of one thing become a single range: indices 0 to 300 and 300 to
            // 360 are drawn as 0 to 360.
            last.range.indexCount += caster.range.indexCount;
            return;
        }
    }
    casters.push_back(caster);
}

std::size_t MeshQueue::IndexOf(const Look& look) {
    const auto index = static_cast<std::size_t>(std::ranges::find(looks, look) - looks.begin());
    if (index == looks.size()) looks.push_back(look);
    return index;
}

// Joins only neighbours, so the order of the list holds. For calls A, A, B starting at instance 0,
// A stays at 0 and takes in the second, and B starts at 2. Batches are copied as they are read,
// since kept ones are written back into the same list.
void MeshQueue::Merge(std::vector<Batch>& batches) {
    std::size_t kept = 0;
    for (Batch batch : batches) {
        // A slot may have lost all its triangles in the coarser mesh.
        if (batch.range.indexCount == 0) continue;
        instances.push_back(collected[batch.firstInstance]);
        if (kept > 0 && CallOf(batches[kept - 1]) == CallOf(batch)) {
            ++batches[kept - 1].count;
        } else {
            batch.firstInstance = instances.size() - 1;
            batches[kept++] = batch;
        }
    }
    batches.resize(kept);
}

}  // namespace desktop
