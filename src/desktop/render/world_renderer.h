#pragma once

#include "desktop/draw_stats.h"
#include "desktop/render/flat_queue.h"
#include "desktop/render/mesh_queue.h"
#include "desktop/render/world_shaders.h"

namespace desktop {

/// Draws what the main camera sees: shadows, solids, the sky, the solids with parts drawn wider than they are, and then
/// all that is see-through from back to front.
class WorldRenderer {
public:
    explicit WorldRenderer(FlatBatch& flatBatch);

    /// Fills the bound framebuffer, which needs depth. Without a camera there is only sky. The figures include the
    /// shadow pass, but not what went through the flat batch.
    DrawStats Draw(glm::ivec2 size);
    /// Draws a speck into the bound framebuffer with each of the usual shaders, which is when a driver compiles them.
    void WarmUp(glm::ivec2 size);
    /// Whether the last picture may hold a solid's fading pattern, whose pixels are marked by an alpha below 1. None
    /// else has one: the sky and solids are drawn opaque, and all that blends keeps the alpha of 1 under it.
    bool LeftFades() const { return leftFades; }

private:
    void DrawShadows(glm::ivec2 size);
    void DrawSolids(const View& view);
    void DrawSky(const View& view, glm::ivec2 size);
    void DrawThinSolids(const View& view);
    void DrawSeeThrough(const View& view);
    void DrawBatch(const MeshQueue::Batch& batch);

    FlatBatch& flat;
    ShadowMap shadowMap;
    WorldShaders shaders;
    MeshCache meshCache;
    MeshQueue meshes;
    FlatQueue flats;
    gl::VertexArray noAttributes;
    DrawStats stats;
    bool leftFades = false;
};

}  // namespace desktop
