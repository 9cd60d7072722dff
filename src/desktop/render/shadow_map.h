#pragma once

#include "desktop/gl/gl.h"
#include "desktop/render/view.h"

namespace desktop {

/// How far the sun reaches, for a square of the world ahead of the camera.
class ShadowMap {
public:
    static constexpr int kSide = 1024;

    ShadowMap();

    void Aim(const View& view);
    /// Whether the shadow of something may fall where the view sees it.
    bool Needs(const engine::Bounds& caster, const View& view) const;

    /// Between these two, drawing goes into the map.
    void BeginDrawing();
    void EndDrawing(glm::ivec2 viewport) const;

    const gl::Texture& Texture() const { return depth; }
    engine::Vec3 ToSun() const { return toSun; }
    const engine::Mat4& WorldToClip() const { return worldToClip; }
    engine::Mat4 WorldToTexture() const;
    /// In the world.
    float TexelSize() const { return texelSize; }

private:
    gl::Texture depth;
    gl::Name<gl::Kind::Framebuffer> framebuffer;
    GLint interruptedFramebuffer = 0;

    engine::Vec3 toSun;
    engine::Mat4 worldToClip;
    Frustum frustum{worldToClip};
    float texelSize = 0;
};

}  // namespace desktop
