#pragma once

#include "desktop/draw_stats.h"
#include "desktop/flat/picture.h"
#include "desktop/graphics_context.h"

namespace desktop {

class Painter;

/// Takes pictures of the running engine without a window or a display. It draws only when asked, between frames.
class OffscreenDisplay {
public:
    OffscreenDisplay();
    ~OffscreenDisplay();

    /// Draws the play area at the size of the host's screen.
    Picture Capture();
    /// Of the last picture.
    DrawStats Stats() const;

private:
    GraphicsContext context;
    std::unique_ptr<Painter> painter;
};

}  // namespace desktop
