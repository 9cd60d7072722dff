#pragma once

#include <vector>

#include "desktop/render/coarse_meshes.h"
#include "desktop/render/look.h"
#include "desktop/render/mesh_cache.h"
#include "desktop/render/shadow_map.h"

namespace desktop {

/// The meshes of one picture: culled, sorted, and gathered into as few calls as their order allows.
class MeshQueue {
public:
    /// Copies of a range of a mesh, drawn by one call.
    struct Batch {
        const engine::Mesh* mesh = nullptr;
        engine::Mesh::Slot range;
        std::size_t look = 0;
        bool mirrored = false;
        float depth = 0;  ///< Of its first copy.
        std::size_t firstInstance = 0;
        std::size_t count = 1;
        int slot = 0;
        float tolerance = 0;  ///< How far a coarser mesh may stray unnoticed, in local units.
    };

    void Collect(const View& view, const ShadowMap& shadowMap);

    std::span<const Batch> ShadowCasters() const { return casters; }
    /// Front to back, so that hidden pixels are never shaded.
    std::span<const Batch> Solids() const { return solids; }
    /// Back to front.
    std::span<const Batch> SeeThrough() const { return seeThrough; }
    /// Plain solids with a part that may be drawn wider than it is, and then covers only some of the pixels it is
    /// drawn on: back to front, to go over what lies behind them.
    std::span<const Batch> ThinSolids() const { return thinSolids; }

    std::span<const MeshInstance> Instances() const { return instances; }
    const Look& LookAt(std::size_t index) const { return looks[index]; }

private:
    void Add(const engine::MeshRenderer& renderer, const View& view, const ShadowMap& shadowMap);
    Batch Coarsened(Batch batch, float tolerance);
    /// Copies of a mesh come from near to far, and go over to a coarser one wherever that is worth another call.
    void CoarsenSolids(std::vector<Batch>& batches);
    void AddCaster(Batch caster);
    std::size_t IndexOf(const Look& look);
    /// Joins neighbours that differ only by their instance.
    void Merge(std::vector<Batch>& batches);

    CoarseMeshes coarse;
    std::vector<Look> looks;
    std::vector<Batch> casters, solids, seeThrough, thinSolids;
    std::vector<MeshInstance> collected;  ///< In the order found.
    std::vector<MeshInstance> instances;  ///< In the order of the batches.
};

}  // namespace desktop
