#include "desktop/painter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace desktop {

namespace {

engine::Mat4 PixelsToClip(engine::Vec2 size) {
    return glm::scale(glm::translate(engine::Mat4(1), {-1, -1, 0}), engine::Vec3(2.0f / size, 0));
}

}  // namespace

void Painter::BindWorldTarget(glm::ivec2 size) {
    if (!picture || picture->Size() != size) {
        worldTarget.emplace(size);
        picture.emplace(size, gl::RenderTarget::Depth::None);
    }
    worldTarget->Bind();
}

void Painter::WarmUp(glm::ivec2 size) {
    BindWorldTarget(size);
    world.WarmUp(size);
}

const gl::RenderTarget& Painter::Paint(glm::ivec2 size) {
    BindWorldTarget(size);
    stats = world.Draw(size);
    worldTarget->CopyTo(picture->Id());
    glDisable(GL_DEPTH_TEST);
    stats += edges.Draw(*worldTarget);

    // Sprites and glyphs bring their own smooth edges.
    screens.CollectScreen();
    flat.Begin(PixelsToClip(size));
    flat.AddCanvases(screens);
    flat.Flush();
    stats += flat.TakeStats();
    return *picture;
}

}  // namespace desktop
