#pragma once

#include <optional>
#include <vector>

#include "desktop/flat/flat_batch.h"
#include "desktop/render/edge_smoothing.h"
#include "desktop/render/world_renderer.h"
#include "engine/ui/draw_list.h"

namespace desktop {

/// Draws the play area as the engine has it now: the world, its edges smoothed, and the screens over it. A world that a
/// screen hides is not drawn.
class Painter {
public:
    /// The picture is left bound, and holds until the next call.
    const gl::RenderTarget& Paint(glm::ivec2 size);
    /// When a screen hides the world, draws the play area straight into the bound framebuffer at `corner`, as Paint
    /// would, without a picture of its own: on a driver without a GPU, copying one is a shader to compile. False, with
    /// nothing drawn, when the world shows.
    bool PaintOver(glm::ivec2 corner, glm::ivec2 size);
    /// Takes a moment to compile the world's shaders, so that no frame of a run has to. It is for the time when the
    /// loading screen is on show, and leaves nothing in the picture that the next Paint keeps.
    void WarmUp(glm::ivec2 size);
    /// Fills the bound window's margins beside the play area with a soft, dimmed copy of what the play area shows, so
    /// that a wide window reads as one picture rather than a strip between bars.
    void FillMargins(glm::ivec2 window, glm::ivec2 corner, glm::ivec2 size);
    /// Of the last picture.
    DrawStats Stats() const { return stats; }

private:
    void BindWorldTarget(glm::ivec2 size);
    /// Into the picture, which is left bound.
    void DrawWorld(glm::ivec2 size);
    void DrawScreens(glm::ivec2 size);

    FlatBatch flat;
    WorldRenderer world{flat};
    EdgeSmoothing edges;
    engine::UiDrawList screens;
    std::optional<gl::RenderTarget> worldTarget;
    std::optional<gl::RenderTarget> picture;
    std::vector<gl::RenderTarget> blurSteps;  ///< Each half the size of the one before.
    DrawStats stats;
};

}  // namespace desktop
