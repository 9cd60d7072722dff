#pragma once

#include "desktop/draw_stats.h"
#include "desktop/gl/gl.h"

namespace desktop {

/// Smooths the stairs along the edges of a picture drawn with one sample a pixel, which costs a driver without a GPU
/// far less than drawing it with several. Each pixel on an edge takes in some of its neighbour across the edge, as
/// much as the edge's line, found by following the edge to its ends, covers of it; the pattern of a fading solid is
/// evened into a tone.
class EdgeSmoothing {
public:
    EdgeSmoothing();

    /// Draws `source` into the bound framebuffer, which must have a depth buffer, and leaves the depth test off.
    /// Without `fades`, no pixel of the source may have an alpha below 1, and the evening of fades is left out.
    DrawStats Draw(const gl::RenderTarget& source, bool fades = true);

private:
    gl::Program marking;
    gl::Program smoothing;
    gl::Program evening;
    gl::VertexArray noAttributes;
};

}  // namespace desktop
