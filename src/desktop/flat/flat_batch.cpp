/*
 * Gathers triangles in one vertex list and draws them when the texture, the matrix or the program
 * has to change. Quads, sliced sprites and letters pass through AddCorners and wait for Flush,
 * while canvas triangles with effects are drawn at once by a second program. Pictures and glyphs
 * come from caches that share one atlas, which is why sprites and texts can often go into the same
 * call. Colours are premultiplied throughout, so added light and ordinary blending need no change
 * of state between them.
 */
#include "desktop/flat/flat_batch.h"

#include <fmt/format.h>

#include "desktop/flat/in_parallel.h"
#include "engine/render/material.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text.h"

namespace desktop {

using engine::Color;
using engine::Mat4;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in float edgeIn;
layout(location = 4) in vec2 effectUvIn;
out vec2 uv;
flat out float edge;
out vec4 color;
out vec2 effectUv;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uv = uvIn;
    color = colorIn;
    edge = edgeIn;
    effectUv = effectUvIn;
})";

// Both programs read half a level sharper than usual, so that a sprite is never magnified from a smaller copy.
constexpr std::string_view kPlainShader = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in float edge;
in vec4 color;
out vec4 pixel;

void main() {
    vec4 texel = texture(atlas, uv, -0.5);
    vec2 span = fwidth(uv);
    float fieldPerPixel = min((span.x + span.y) * 0.5 * FIELD_PER_UV, 2.0 * edge) + 0.0001;
    float coverage = clamp((texel.a - edge) / fieldPerPixel + 0.5, 0.0, 1.0);
    pixel = color * (edge > 0.0 ? vec4(coverage) : texel);
})";

// Computes in premultiplied colours: the silhouette first, then the bar's colours, then the shine,
// which pulls towards white only as far as the pixel covers. It ignores the edge, so it suits
// pictures and not letters. At a shine position of 0 or 1 the band lies just outside the box: with
// width 0.2 and no slant, its middle goes from -0.1 to 1.1.
constexpr std::string_view kEffectShader = R"(
uniform sampler2D atlas;
uniform float progress;  // The height up to which the picture shows; above it is a silhouette.
uniform vec4 spriteRect, silhouette;
uniform vec4 backColor, foreColor, foreBand;  // The band's middle, width and solid share.
uniform vec4 shine;                           // Position, width, brightness, slant.
in vec2 uv;
in vec4 color;
in vec2 effectUv;
out vec4 pixel;

void main() {
    vec4 texel = texture(atlas, uv, -0.5);

    float height = (effectUv.y - spriteRect.y) / (spriteRect.w - spriteRect.y);
    float hidden = clamp((height - progress) / fwidth(height) + 0.5, 0.0, 1.0);
    texel = mix(texel, vec4(silhouette.rgb, 1.0) * silhouette.a * texel.a, hidden);

    float outwards = abs(effectUv.x - foreBand.x) / max(foreBand.y * 0.5, 0.0001);
    vec4 bar = mix(foreColor, backColor, smoothstep(min(foreBand.z, 0.99), 1.0, outwards));
    pixel = texel * color * vec4(bar.rgb * bar.a, bar.a);

    float reach = (shine.y + abs(shine.w)) * 0.5;
    float middle = mix(-reach, 1.0 + reach, shine.x) + (effectUv.y - 0.5) * shine.w;
    float light = 1.0 - smoothstep(0.4, 1.0, abs(effectUv.x - middle) / max(shine.y * 0.5, 0.0001));
    pixel.rgb = mix(pixel.rgb, vec3(pixel.a), light * shine.z);
})";

// The field's value on the outline itself, as Fonts writes it.
constexpr float kLetterEdge = 0.5f;
// Widened letters stop here. The edge must stay above 0, since the plain shader takes 0 to mean a
// picture.
constexpr float kOutermostEdge = 0.08f;
/// How much a glyph's distance field changes over one texel.
constexpr float kFieldPerTexel = 0.5f / Fonts::kReachTexels;
constexpr Color kSilhouette{0.36f, 0.27f, 0.42f, 1};

/// Light that is added is a colour that covers nothing.
Picture::Pixel Premultiplied(Color color, bool additive = false) {
    // Clamped first, because brighter values would not fit into a byte. The half added at the end
    // rounds: an alpha of 0.5 gives 128.
    const Vec4 clamped = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    return Vec4(Vec3(clamped) * clamped.a, additive ? 0 : clamped.a) * 255.0f + 0.5f;
}

/// The screen pixels that a native unit of the sprite covers where it is stretched least: a nine-slice's middle needs
/// no more detail than its corners.
float ZoomOf(const engine::Sprite& sprite, std::span<const engine::UiVertex> triangles) {
    float zoom = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < triangles.size(); ++i) {
        // The step from one triangle's last corner to the next one's first is no side of either.
        // Two sides of each triangle are measured; 50 units over 100 pixels make a zoom of 2.
        if (i % 3 == 0) continue;
        const float units = glm::length((triangles[i].uv - triangles[i - 1].uv) * sprite.size);
        const float pixels = glm::distance(triangles[i].position, triangles[i - 1].position);
        if (units > 0 && pixels > 0) zoom = std::min(zoom, pixels / units);
    }
    return zoom == std::numeric_limits<float>::max() ? 1 : zoom;
}

// An alignment of 1 becomes a half in both directions; the vertical one is turned over, so that 0
// becomes 1. A shadow without an offset gets the clear colour, as it would lie hidden behind the
// letters.
TextStyle StyleOf(const engine::UiTextRun& run) {
    const engine::Text& text = *run.text;
    return {.size = text.size,
            .bold = text.bold,
            .align = {static_cast<float>(text.align) / 2, 1 - static_cast<float>(text.verticalAlign) / 2},
            .wrap = text.wrap,
            .shrinkToFit = text.shrinkToFit,
            .color = run.color,
            .outline = text.outline,
            .outlineColor = text.outlineColor,
            .shadow = text.shadow,
            .shadowColor = text.shadow == Vec2() ? engine::kClear : text.shadowColor};
}

}  // namespace

// FIELD_PER_UV turns a step in texture coordinates into the change of the distance field over it.
// The plain shader uses that to blur a letter's edge over about one screen pixel at whatever size
// it is drawn.
FlatBatch::FlatBatch()
    : plainProgram(kVertexShader, kPlainShader,
                   fmt::format("#define FIELD_PER_UV {:f}", kFieldPerTexel * Atlas::kPageSide)) {
    vertexArray.Bind();
    // The buffer must be bound before the attributes are set, as each attribute remembers the
    // buffer bound at that moment. The numbers match the locations in the vertex shader.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
    gl::SetAttribute(4, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, effectUv));
    glBindVertexArray(0);
}

void FlatBatch::Begin(const Mat4& worldToClip) {
    // Waiting vertices belong to the former matrix, which is only applied when they are drawn.
    Flush();
    toClip = worldToClip;
}

void FlatBatch::Flush() {
    if (!vertices.empty()) Draw(plainProgram);
}

void FlatBatch::AddQuad(const AtlasRegion& region, const Mat4& matrix, const Rect& rect, Color color, bool additive) {
    AddCorners(region, matrix, rect, Premultiplied(color, additive), 0);
}

// Cuts the rectangle and the sprite along the same four lines each way and draws up to nine quads.
// The corners keep their proportions unless the rectangle is too small for them.
void FlatBatch::AddSliced(const engine::Sprite& sprite, const Mat4& matrix, const Rect& rect, float borderScale,
                          Color color, bool additive) {
    const AtlasRegion whole = sprites.Region(&sprite);
    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // Borders that do not fit are shrunk, each axis by itself: two of 20 in a width of 20 get a
    // scale of 0.5, which leaves no middle. The lower bound of 1 avoids dividing by 0 for a sprite
    // without borders.
    const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, 1.0f));
    const std::array cuts{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array uvs{whole.uv.Min(), whole.At(low / sprite.size), whole.At(1.0f - high / sprite.size),
                         whole.uv.Max()};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{lines[x].x, lines[y].y, lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect part = cell(cuts, x, y);
            // Parts without area are left out, such as the border cells of a sprite that has no
            // border.
            if (part.width * part.height > 0) AddQuad({whole.texture, cell(uvs, x, y)}, matrix, part, color, additive);
        }
    }
}

// Arranges the text once and goes over the glyphs several times, from back to front: shadow,
// outline, letters, emojis. The layout is shared by all texts, so its glyphs must be used before
// the next call arranges others.
void FlatBatch::AddText(std::string_view text, const TextStyle& style, const Mat4& matrix, const Rect& rect) {
    if (text.empty() || style.size <= 0 || style.color.a <= 0) return;
    layout.Arrange(text, rect, style);

    const auto faded = [&](Color color) { return color.WithAlpha(color.a * style.color.a); };
    // A fraction of the text size, so the outline shrinks along with text that is shrunk to fit.
    const float widening = style.outlineColor.a > 0 ? style.outline / style.size : 0;
    // The shadow's offset shrinks with the text too: 4 units at size 40 become 2 when the layout
    // settles on 20. It is widened like the outline, to be the shadow of the outlined letters.
    AddLetters(matrix, style.shadow * (layout.Size() / style.size), faded(style.shadowColor), widening);
    if (widening > 0) AddLetters(matrix, {}, faded(style.outlineColor), widening);
    AddLetters(matrix, {}, style.color, 0);
    for (const auto& [glyph, box] : layout.Glyphs()) {
        // Emojis keep their own colours and take only the text's opacity.
        if (glyph->isEmoji) AddQuad(glyph->region, matrix, box, faded(engine::kWhite));
    }
}

void FlatBatch::AddCanvases(const engine::UiDrawList& list) {
    // Must come before the runs, which then find their pictures and letters ready instead of
    // making them one by one.
    Prepare(list);
    for (const engine::UiDrawList::Run& run : list.Runs()) {
        std::visit([&](const auto& particular) { AddRun(list, particular); }, run);
    }
    DropPrepared();
}

void FlatBatch::Prepare(std::span<const std::pair<std::string_view, bool>> texts,
                        std::span<const std::pair<const engine::Sprite*, float>> wantedSprites) {
    std::vector<std::function<void()>> jobs;
    // Fonts changes its maps here, on the calling thread; only the collected jobs run side by
    // side.
    for (const auto& [text, bold] : texts) fonts.Prepare(text, bold, jobs);
    sprites.Prepare(wantedSprites, jobs);
    InParallel(jobs);
}

void FlatBatch::DropPrepared() {
    sprites.DropPrepared();
    fonts.DropPrepared();
}

void FlatBatch::Prepare(const engine::UiDrawList& list) {
    std::vector<std::pair<const engine::Sprite*, float>> wanted;
    std::vector<std::function<void()>> jobs;
    for (const engine::UiDrawList::Run& run : list.Runs()) {
        if (const auto* triangles = std::get_if<engine::UiTriangles>(&run); triangles && triangles->sprite) {
            const std::span corners = list.Vertices().subspan(triangles->firstVertex, triangles->vertexCount);
            // The zoom is worked out from the same corners as in AddRun, so that both ask for the
            // same picture.
            wanted.emplace_back(triangles->sprite, ZoomOf(*triangles->sprite, corners));
        } else if (const auto* text = std::get_if<engine::UiTextRun>(&run)) {
            fonts.Prepare(text->text->text, text->text->bold, jobs);
        }
    }
    sprites.Prepare(wanted, jobs);
    InParallel(jobs);
}

void FlatBatch::UseTexture(GLuint wanted) {
    // The flush must come before the change, because Draw binds whatever `texture` holds.
    if (texture != wanted) Flush();
    texture = wanted;
}

void FlatBatch::AddCorners(const AtlasRegion& region, const Mat4& matrix, const Rect& rect, Picture::Pixel color,
                           float edge) {
    UseTexture(region.texture);
    // Two triangles that share the diagonal from the lower left to the upper right.
    for (const Vec2& corner : {Vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        vertices.push_back({matrix * Vec4(rect.Min() + rect.Size() * corner, 0, 1), region.At(corner), color, edge});
    }
}

void FlatBatch::AddLetters(const Mat4& matrix, Vec2 offset, Color color, float widening) {
    if (color.a <= 0) return;
    // A lower edge makes a letter fatter. Widening by half the field's reach takes it from 0.5 to
    // 0.25.
    const float edge = std::max(kOutermostEdge, kLetterEdge - widening * Fonts::kGlyphTexels * kFieldPerTexel);
    for (const auto& [glyph, box] : layout.Glyphs()) {
        const Rect moved{box.x + offset.x, box.y + offset.y, box.width, box.height};
        if (!glyph->isEmoji) AddCorners(glyph->region, matrix, moved, Premultiplied(color), edge);
    }
}

void FlatBatch::AddRun(const engine::UiDrawList& list, const engine::UiTriangles& run) {
    const std::span triangles = list.Vertices().subspan(run.firstVertex, run.vertexCount);
    // Without a sprite there is nothing to measure, so the zoom is 1.
    const AtlasRegion region = sprites.Region(run.sprite, run.sprite ? ZoomOf(*run.sprite, triangles) : 1);
    const engine::Material* material = run.material;
    const bool showsProgress = material && material->Has("_Progress");
    const bool hasEffects = run.shine || showsProgress || (material && material->Has("_ForeColorProperties"));
    const bool additive = material && material->blending == engine::Blending::Additive;
    const Color tint = material ? material->GetColor("_Color") : engine::kWhite;

    // What waits belongs to the plain program and lies beneath this run, so it is drawn first. The
    // run then has the vertex list to itself.
    if (hasEffects) Flush();
    UseTexture(region.texture);
    for (const engine::UiVertex& vertex : triangles) {
        // The progress is measured along the sprite's own coordinates, before they are mapped into
        // the atlas; the other effects go by the box.
        vertices.push_back({.position = vertex.position,
                            .uv = region.At(vertex.uv),
                            .color = Premultiplied(vertex.color * tint, additive),
                            .effectUv = showsProgress ? vertex.uv : vertex.boxUv});
    }
    if (hasEffects) DrawWithEffects(run);
}

void FlatBatch::AddRun(const engine::UiDrawList&, const engine::UiTextRun& run) {
    AddText(run.text->text, StyleOf(run), run.matrix, run.rect);
}

// Effects that the run lacks are given values that change nothing. A progress of 2 lies above the
// top, at height 1, so no silhouette appears, and a shine of brightness 0 adds no light.
void FlatBatch::DrawWithEffects(const engine::UiTriangles& run) {
    constexpr float kBeyondTheTop = 2;
    const engine::MaterialProperties none;
    const engine::MaterialProperties& properties = run.material ? *run.material : none;
    const engine::ShineBand shine = run.shine.value_or(engine::ShineBand{.brightness = 0});

    if (!effectProgram) effectProgram.emplace(kVertexShader, kEffectShader);  // Few screens have effects.
    const gl::Program& program = *effectProgram;
    program.Use();
    program.Set("progress", properties.GetFloat("_Progress", kBeyondTheTop));
    program.Set("spriteRect", properties.GetVector("_SpriteRect", {0, 0, 1, 1}));
    program.Set("silhouette", properties.GetColor("_EmptyColor", kSilhouette));
    program.Set("backColor", properties.GetColor("_BackColor"));
    program.Set("foreColor", properties.GetColor("_ForeColor"));
    program.Set("foreBand", properties.GetVector("_ForeColorProperties"));
    program.Set("shine", Vec4(shine.position, shine.width, shine.brightness, shine.slant));
    Draw(program);
}

void FlatBatch::Draw(const gl::Program& program) {
    glEnable(GL_BLEND);
    // For premultiplied colours. A pixel with alpha 1 replaces what is there; one with alpha 0 is
    // added to it, so both kinds fit into one call.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    // Bound anew for each call, since adding to the atlas changes the binding of unit 0.
    glBindTexture(GL_TEXTURE_2D, texture);
    program.Use();
    program.Set("toClip", toClip);
    vertexArray.Bind();
    buffer.Fill(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);

    const auto count = static_cast<int>(vertices.size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    stats += {.triangles = count / 3, .drawCalls = 1};
    // Without this the next draw would repeat these triangles.
    vertices.clear();
}

}  // namespace desktop
