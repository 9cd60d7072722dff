#include "desktop/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/canvas.h"

namespace desktop {

namespace {

constexpr int kSamples = 4;

engine::Mat4 PixelsToClip(engine::Vec2 size) {
    return glm::scale(glm::translate(engine::Mat4(1), {-1, -1, 0}), engine::Vec3(2.0f / size, 0));
}

}  // namespace

void Painter::BindWorldTarget(glm::ivec2 size) {
    if (!worldTarget || worldTarget->Size() != size) worldTarget.emplace(size, kSamples);
    worldTarget->Bind();
}

void Painter::DrawWorld(glm::ivec2 size) {
    if (!picture || picture->Size() != size) picture.emplace(size);
    if (engine::IsWorldHidden()) {
        // A screen covers it all: the world would take a whole frame and not be seen.
        picture->Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        stats = {};
        return;
    }
    BindWorldTarget(size);
    stats = world.Draw(size);
    worldTarget->CopyTo(picture->Id());
}

void Painter::WarmUp(glm::ivec2 size) {
    BindWorldTarget(size);
    world.WarmUp(size);
}

const gl::RenderTarget& Painter::Paint(glm::ivec2 size) {
    DrawWorld(size);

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
