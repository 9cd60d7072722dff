#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "desktop/draw_stats.h"
#include "desktop/flat/sprite_cache.h"
#include "desktop/flat/text_layout.h"

namespace engine {
class UiDrawList;
struct UiTextRun;
struct UiTriangles;
}  // namespace engine

namespace desktop {

/// Draws unlit flat things (sprites, texts, particles, canvases) in the order given, in as few calls as it can. It
/// blends them over what is there, leaves the depth test to the caller, and never writes depth.
class FlatBatch {
public:
    FlatBatch();

    /// Starts a pass.
    void Begin(const engine::Mat4& worldToClip);
    /// Draws what is waiting. If anything was, it leaves blending on and depth writing and face culling off.
    void Flush();
    /// What was drawn since this was last called.
    DrawStats TakeStats() { return std::exchange(stats, {}); }

    /// Each rectangle lies in the x-y plane of the matrix.
    void AddQuad(const AtlasRegion& region, const engine::Mat4& matrix, const engine::Rect& rect, engine::Color color,
                 bool additive = false);
    /// Stretches all but the sprite's border, a native unit of which is drawn `borderScale` long.
    void AddSliced(const engine::Sprite& sprite, const engine::Mat4& matrix, const engine::Rect& rect,
                   float borderScale, engine::Color color, bool additive = false);
    /// A side of length 0 sets no limit, and the text is aligned to that line.
    void AddText(std::string_view text, const TextStyle& style, const engine::Mat4& matrix, const engine::Rect& rect);
    void AddCanvases(const engine::UiDrawList& list);
    /// Draws, on all cores at once, the pictures and letters that these texts, each bold or not, and sprites at these
    /// zooms, asked for in this order, would draw first; asking for them then takes those.
    void Prepare(std::span<const std::pair<std::string_view, bool>> texts,
                 std::span<const std::pair<const engine::Sprite*, float>> wantedSprites);
    /// Forgets what was prepared and not asked for.
    void DropPrepared();

    SpriteCache& Sprites() { return sprites; }

private:
    struct Vertex {
        engine::Vec3 position;
        engine::Vec2 uv;
        Picture::Pixel color;
        float edge = 0;  ///< For a glyph, the value of its distance field at which it ends; 0 for a picture.
        engine::Vec2 effectUv;
    };

    /// Draws, on all cores at once, the pictures and letters that the list is to draw first.
    void Prepare(const engine::UiDrawList& list);
    void UseTexture(GLuint wanted);
    void AddCorners(const AtlasRegion& region, const engine::Mat4& matrix, const engine::Rect& rect,
                    Picture::Pixel color, float edge);
    void AddLetters(const engine::Mat4& matrix, engine::Vec2 offset, engine::Color color, float widening);
    void AddRun(const engine::UiDrawList& list, const engine::UiTriangles& run);
    void AddRun(const engine::UiDrawList& list, const engine::UiTextRun& run);
    void DrawWithEffects(const engine::UiTriangles& run);
    void Draw(const gl::Program& program);

    Atlas atlas;
    Fonts fonts{atlas};
    SpriteCache sprites{atlas, fonts};
    TextLayout layout{fonts};

    gl::Program plainProgram;
    std::optional<gl::Program> effectProgram;
    gl::VertexArray vertexArray;
    gl::Buffer buffer;

    engine::Mat4 toClip;
    std::vector<Vertex> vertices;
    GLuint texture = 0;
    DrawStats stats;
};

}  // namespace desktop
