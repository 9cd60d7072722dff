#pragma once

#include "engine/host/host.h"

namespace desktop {

/// The upright part of the window that stands for the phone's screen.
class PlayArea final : public engine::Screen {
public:
    /// It never gets wider for its height than 9:16, or than this first size when that is upright too.
    explicit PlayArea(glm::ivec2 firstSize);

    void FitInto(glm::ivec2 windowPixels);
    /// From the window's bottom left.
    glm::ivec2 Corner() const { return (window - size) / 2; }
    /// A point given as a fraction of the window from its top left.
    engine::Vec2 FromWindow(engine::Vec2 fraction) const;

    engine::Vec2 Size() const override { return size; }
    glm::ivec2 Window() const { return window; }
    /// The same width in inches at any size, so that a drag feels as it does on a phone.
    float Density() const override;

private:
    float widestAspect;
    glm::ivec2 window;
    glm::ivec2 size;
};

}  // namespace desktop
