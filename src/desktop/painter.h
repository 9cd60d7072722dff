#pragma once

#include <optional>

#include "desktop/flat/flat_batch.h"
#include "desktop/render/world_renderer.h"
#include "engine/ui/draw_list.h"

namespace desktop {

/// Draws the play area as the engine has it now: the world, antialiased, and the screens over it.
class Painter {
public:
    /// The picture is left bound, and holds until the next call.
    const gl::RenderTarget& Paint(glm::ivec2 size);
    /// Of the last picture.
    DrawStats Stats() const { return stats; }

private:
    FlatBatch flat;
    WorldRenderer world{flat};
    engine::UiDrawList screens;
    std::optional<gl::RenderTarget> worldTarget;
    std::optional<gl::RenderTarget> picture;
    DrawStats stats;
};

}  // namespace desktop
