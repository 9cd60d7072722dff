#pragma once

#include "desktop/draw_stats.h"
#include "desktop/flat/picture.h"
#include "desktop/graphics_context.h"
#include "engine/host/host.h"

namespace desktop {

class Painter;

/// Takes pictures of the running engine without a window or a display. It draws only when asked, between frames.
/// Particles are only simulated for a host that has a display, so give it to the host for them to show.
class OffscreenDisplay final : public engine::Display {
public:
    OffscreenDisplay();
    ~OffscreenDisplay() override;

    /// Draws the play area at the size of the host's screen. The picture holds until the next call.
    const Picture& Capture();
    /// Compiles the shaders ahead, as a window does behind its loading screen.
    void WarmUp();
    /// Of the last picture.
    DrawStats Stats() const;

private:
    void Draw() override {}

    GraphicsContext context;
    std::unique_ptr<Painter> painter;
    Picture picture;
};

}  // namespace desktop
