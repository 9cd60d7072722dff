#include "desktop/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/canvas.h"

namespace desktop {

namespace {

engine::Mat4 PixelsToClip(engine::Vec2 size) {
    return glm::scale(glm::translate(engine::Mat4(1), {-1, -1, 0}), engine::Vec3(2.0f / size, 0));
}

}  // namespace

void Painter::BindWorldTarget(glm::ivec2 size) {
    if (!picture || picture->Size() != size) {
        worldTarget.emplace(size);
        // Its depth buffer keeps the edges' passes to the pixels that need them.
        picture.emplace(size);
    }
    worldTarget->Bind();
}

void Painter::DrawWorld(glm::ivec2 size) {
    BindWorldTarget(size);
    if (engine::IsWorldHidden()) {
        // A screen covers it all: the world would take a whole frame and not be seen.
        picture->Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        stats = {};
        return;
    }
    stats = world.Draw(size);
    picture->Bind();
    stats += edges.Draw(*worldTarget, world.LeftFades());
}

void Painter::WarmUp(glm::ivec2 size) {
    BindWorldTarget(size);
    world.WarmUp(size);
    // A driver without a GPU readies a shader for each way it is used when it is first drawn so.
    picture->Bind();
    edges.Draw(*worldTarget);
    flat.Begin(PixelsToClip(size));
    flat.AddQuad(flat.Sprites().Region(nullptr), engine::Mat4(1), {0, 0, 1, 1}, {0, 0, 0, 0});
    flat.Flush();
}

const gl::RenderTarget& Painter::Paint(glm::ivec2 size) {
    DrawWorld(size);
    DrawScreens(size);
    return *picture;
}

bool Painter::PaintOver(glm::ivec2 corner, glm::ivec2 size) {
    if (!engine::IsWorldHidden()) return false;
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    stats = {};
    DrawScreens(size);
    return true;
}

void Painter::DrawScreens(glm::ivec2 size) {
    // Sprites and glyphs bring their own smooth edges.
    glDisable(GL_DEPTH_TEST);
    screens.CollectScreen();
    flat.Begin(PixelsToClip(size));
    flat.AddCanvases(screens);
    flat.Flush();
    stats += flat.TakeStats();
}

}  // namespace desktop
