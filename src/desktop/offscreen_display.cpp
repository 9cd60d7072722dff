#include "desktop/offscreen_display.h"

#include "desktop/painter.h"
#include "engine/host/host.h"

namespace desktop {

OffscreenDisplay::OffscreenDisplay() : painter(std::make_unique<Painter>()) {}

OffscreenDisplay::~OffscreenDisplay() = default;

Picture OffscreenDisplay::Capture() {
    Picture picture(engine::RunHost().screen.Size());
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
