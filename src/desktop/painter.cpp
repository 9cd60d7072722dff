#include "desktop/painter.h"

#include <algorithm>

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

void Painter::FillMargins(glm::ivec2 window, glm::ivec2 corner, glm::ivec2 size) {
    constexpr int kSteps = 5;
    constexpr engine::Color kDimming{0.2f, 0.09f, 0.21f, 0.45f};
    constexpr int kShadowBands = 8;  ///< Of a shadow that the play area casts on each side, fading outwards.
    constexpr float kShadowBandWidth = 3;
    if (corner.x <= 0) return;
    if (blurSteps.empty() || blurSteps.front().Size() != glm::max(size / 2, 1)) {
        blurSteps.clear();
        for (glm::ivec2 step = size / 2; static_cast<int>(blurSteps.size()) < kSteps; step /= 2) {
            blurSteps.emplace_back(glm::max(step, 1), gl::RenderTarget::Depth::None);
        }
    }
    // Halving again and again averages the picture down to a few pixels, which blur smoothly when stretched.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glm::ivec2 from = corner;
    glm::ivec2 fromSize = size;
    for (const gl::RenderTarget& step : blurSteps) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, step.Id());
        glBlitFramebuffer(from.x, from.y, from.x + fromSize.x, from.y + fromSize.y, 0, 0, step.Size().x, step.Size().y,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, step.Id());
        from = {};
        fromSize = step.Size();
    }
    // The middle band of the play area, as wide for its height as the window, covers the whole window.
    const engine::Vec2 smallest(fromSize);
    const float bandHeight = std::min(smallest.y, smallest.x * window.y / window.x);
    const float bandBottom = (smallest.y - bandHeight) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    for (const int left : {0, corner.x + size.x}) {
        glScissor(left, 0, left == 0 ? corner.x : window.x - left, window.y);
        glBlitFramebuffer(0, engine::RoundToInt(bandBottom), fromSize.x, engine::RoundToInt(bandBottom + bandHeight), 0,
                          0, window.x, window.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    glDisable(GL_DEPTH_TEST);
    flat.Begin(PixelsToClip(window));
    const AtlasRegion& plain = flat.Sprites().Region(nullptr);
    flat.AddQuad(plain, engine::Mat4(1), {0, 0, static_cast<float>(corner.x), static_cast<float>(window.y)}, kDimming);
    flat.AddQuad(plain, engine::Mat4(1),
                 {static_cast<float>(corner.x + size.x), 0, static_cast<float>(window.x - corner.x - size.x),
                  static_cast<float>(window.y)},
                 kDimming);
    for (int band = 0; band < kShadowBands; ++band) {
        const float away = kShadowBandWidth * static_cast<float>(band + 1);
        const engine::Color shadow{kDimming.r, kDimming.g, kDimming.b,
                                   0.35f * (1 - static_cast<float>(band) / kShadowBands)};
        const auto height = static_cast<float>(window.y);
        flat.AddQuad(plain, engine::Mat4(1), {static_cast<float>(corner.x) - away, 0, kShadowBandWidth, height},
                     shadow);
        flat.AddQuad(plain, engine::Mat4(1),
                     {static_cast<float>(corner.x + size.x) + away - kShadowBandWidth, 0, kShadowBandWidth, height},
                     shadow);
    }
    flat.Flush();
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
