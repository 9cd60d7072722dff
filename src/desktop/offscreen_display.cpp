#include "desktop/offscreen_display.h"

#include "desktop/painter.h"
#include "engine/host/host.h"

namespace desktop {

OffscreenDisplay::OffscreenDisplay() : painter(std::make_unique<Painter>()) {}

OffscreenDisplay::~OffscreenDisplay() = default;

const Picture& OffscreenDisplay::Capture() {
    // The same memory serves each picture of a size: a fresh one would cost a frame a share of its time.
    const glm::ivec2 size(engine::RunHost().screen.Size());
    if (picture.Size() != size) picture = Picture(size);
    painter->Paint(picture.Size());
    glReadPixels(0, 0, picture.Size().x, picture.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    return picture;
}

void OffscreenDisplay::WarmUp() {
    painter->WarmUp(engine::RunHost().screen.Size());
}

DrawStats OffscreenDisplay::Stats() const {
    return painter->Stats();
}

}  // namespace desktop
