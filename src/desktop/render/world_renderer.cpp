/*
 * Draws one picture in a fixed order and keeps the GL state right between its steps. Draw aims the
 * shadow map, lets MeshQueue sort the meshes, hands their instances to the cache, and then goes
 * through the passes. Depth links these: solids fill it, while the sky and the blended passes are
 * tested against it. WarmUp takes the same paths with a speck, so that shaders are built before a
 * picture needs them.
 */
#include "desktop/render/world_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "desktop/flat/flat_batch.h"
#include "desktop/render/shader_sources.h"
#include "engine/camera/camera.h"
#include "engine/render/render_settings.h"

namespace desktop {

using namespace engine;

namespace {

View PlainView(glm::ivec2 size) {
    return {Mat4(1), glm::perspective(1.0f, 1.0f, 1.0f, 2.0f), size.y};
}

/// A small triangle that faces PlainView.
Mesh Speck() {
    Mesh speck;
    speck.vertices = {{{0, 0, 1.5f}}, {{0, 0.02f, 1.5f}}, {{0.02f, 0, 1.5f}}};
    speck.indices = {0, 1, 2};
    speck.Finish();
    return speck;
}

/// The row of pixels under which the sky has the plain colour of the fog.
int LowestRowOfSky(const View& view, int pixelsHigh) {
    // Looks at the top edge of each band from the bottom up, at both sides and in the middle, and
    // returns the foot of the first band that shows sky: band 10 of a picture 720 high gives row
    // 225. Without any sky it returns pixelsHigh, and the scissor then leaves nothing of the
    // picture.
    constexpr int kBands = 32;
    const Mat4 clipToWorld = glm::inverse(view.worldToClip);
    for (int band = 0; band < kBands; ++band) {
        for (const float x : {-1.0f, 0.0f, 1.0f}) {
            const Vec4 far = clipToWorld * Vec4(x, 2.0f * static_cast<float>(band + 1) / kBands - 1, 1, 1);
            if (glm::normalize(Vec3(far) - view.eye * far.w).y > glsl::kSkyFoot) return pixelsHigh * band / kBands;
        }
    }
    return pixelsHigh;
}

}  // namespace

WorldRenderer::WorldRenderer(FlatBatch& flatBatch)
    : flat(flatBatch), shaders(flatBatch.Sprites(), shadowMap), flats(flatBatch) {}

DrawStats WorldRenderer::Draw(glm::ivec2 size) {
    stats = {};
    leftFades = false;
    shaders.BeginFrame();
    glEnable(GL_DEPTH_TEST);
    // The sky lies at the far plane, at the very depth that glClear leaves, so GL_LESS would
    // reject it.
    glDepthFunc(GL_LEQUAL);
    // glClear obeys the depth mask, which the sky and blended surfaces leave off.
    glDepthMask(GL_TRUE);
    const Color fog = RenderSettings::Current().fogColor;
    glClearColor(fog.r, fog.g, fog.b, 1);

    if (const Camera* camera = Camera::Main()) {
        const View view(camera->ViewMatrix(), camera->ProjectionMatrix(), size.y);
        shadowMap.Aim(view);
        meshes.Collect(view, shadowMap);
        // Batches refer to these instances by index, so this comes after Collect and before the
        // first DrawBatch.
        meshCache.SetInstances(meshes.Instances());
        if (RenderSettings::Current().shadows) DrawShadows(size);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawSolids(view);
        DrawSky(view, size);
        DrawThinSolids(view);
        DrawSeeThrough(view);
        glDisable(GL_DEPTH_TEST);
        flats.DrawDebugLines(view);
    } else {
        glDisable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawSky(PlainView(size), size);
    }
    meshCache.EndFrame();
    return stats;
}

void WorldRenderer::WarmUp(glm::ivec2 size) {
    const Mesh speck = Speck();
    const MeshInstance unmoved{glm::mat3x4(1)};
    meshCache.SetInstances({&unmoved, 1});
    shaders.BeginFrame();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    shaders.RehearseSurfaces(PlainView(size), [&] { DrawBatch({.mesh = &speck, .range = speck.slots[0]}); });
    // Flat things in the world, and the sky, as a frame draws them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    flat.Begin(PlainView(size).worldToClip);
    flat.AddQuad(flat.Sprites().Region(nullptr), glm::translate(Mat4(1), {0, 0, 1.5f}), {0, 0, 0.02f, 0.02f},
                 {0, 0, 0, 0});
    flat.Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);
    DrawSky(PlainView(size), size);
    // DrawSky leaves depth writes off.
    glDepthMask(GL_TRUE);
}

void WorldRenderer::DrawShadows(glm::ivec2 size) {
    shadowMap.BeginDrawing();
    shaders.UseDepthOnly();
    for (const MeshQueue::Batch& batch : meshes.ShadowCasters()) DrawBatch(batch);
    shadowMap.EndDrawing(size);
}

void WorldRenderer::DrawSolids(const View& view) {
    std::optional<std::size_t> lookInUse;
    for (const MeshQueue::Batch& batch : meshes.Solids()) {
        leftFades = leftFades || meshes.LookAt(batch.look).cut != Clearing::Cut::Nothing;
        // lookInUse starts empty and so differs from the first look: looks 0, 0, 2 cost two calls
        // of UseSurface.
        if (std::exchange(lookInUse, batch.look) != batch.look) shaders.UseSurface(meshes.LookAt(batch.look), view);
        DrawBatch(batch);
    }
}

void WorldRenderer::DrawSky(const View& view, glm::ivec2 size) {
    shaders.UseSky(view);
    noAttributes.Bind();
    // A driver without a GPU may shade even the pixels that are hidden, so the sky keeps to the rows where it can show.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, LowestRowOfSky(view, size.y), size.x, size.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
    stats += {.triangles = 1, .drawCalls = 1};
}

void WorldRenderer::DrawThinSolids(const View& view) {
    // A widened part blends with what lies behind it, and like any solid it hides what comes after.
    for (const MeshQueue::Batch& batch : meshes.ThinSolids()) {
        Look look = meshes.LookAt(batch.look);
        // As Solid, the shader would force alpha to 1 and vCoverage would have no effect.
        look.pass = Look::Pass::Alpha;
        shaders.UseSurface(look, view);
        // UseSurface turns depth writes off for a pass other than Solid, so this has to follow it.
        glDepthMask(GL_TRUE);
        DrawBatch(batch);
    }
}

void WorldRenderer::DrawSeeThrough(const View& view) {
    // What is laid flat on a surface wins over it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    flat.Begin(view.worldToClip);
    flats.Collect(view);
    flats.Prepare(view);
    for (const MeshQueue::Batch& batch : meshes.SeeThrough()) {
        flats.DrawBehind(batch.depth, view);
        shaders.UseSurface(meshes.LookAt(batch.look), view);
        DrawBatch(batch);
    }
    // No depth lies below this one, so what is left in front of the last mesh is asked for here.
    flats.DrawBehind(std::numeric_limits<float>::lowest(), view);
    flat.DropPrepared();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldRenderer::DrawBatch(const MeshQueue::Batch& batch) {
    // Mirroring reverses the winding, and with it the side that culling would drop.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    meshCache.Draw(*batch.mesh, batch.range, batch.firstInstance, batch.count);
    // 36 indices in 5 copies count as 60 triangles and one call.
    stats += {.triangles = static_cast<int>(batch.range.indexCount / 3 * batch.count), .drawCalls = 1};
}

}  // namespace desktop
