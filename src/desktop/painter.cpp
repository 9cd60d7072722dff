#include "desktop/painter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace desktop {

namespace {

constexpr int kSamples = 4;

engine::Mat4 PixelsToClip(engine::Vec2 size) {
    return glm::scale(glm::translate(engine::Mat4(1), {-1, -1, 0}), engine::Vec3(2.0f / size, 0));
}

}  // namespace

void Painter::BindWorldTarget(glm::ivec2 size) {
    if (!picture || picture->Size() != size) {
        worldTarget.emplace(size, kSamples);
        picture.emplace(size);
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

    // Sprites and glyphs bring their own smooth edges, so the screens are spared the cost of several samples.
    glDisable(GL_DEPTH_TEST);
    screens.CollectScreen();
    flat.Begin(PixelsToClip(size));
    flat.AddCanvases(screens);
    flat.Flush();
    stats += flat.TakeStats();
    return *picture;
}

}  // namespace desktop
