#pragma once

#include "desktop/draw_stats.h"
#include "desktop/gl/gl.h"

namespace desktop {

/// Smooths the stairs along the edges of a picture drawn with one sample a pixel, which costs a driver without a GPU
/// far less than drawing it with several. Each pixel on an edge takes in some of its neighbour across the edge, as
/// much as the edge's line, found by following the edge to its ends, covers of it.
class EdgeSmoothing {
public:
    EdgeSmoothing();

    /// Draws over the bound framebuffer, which holds a copy of `source`, only the pixels that change.
    DrawStats Draw(const gl::RenderTarget& source);

private:
    gl::Program program;
    gl::VertexArray noAttributes;
};

}  // namespace desktop
