/*
 * Picks, builds and sets up the shader for each kind of drawing. A Look becomes a set of feature
 * bits, Use finds the program for that set or compiles it on first need, and UseSurface then fills
 * in textures, uniforms and GL state. For surfaces, the values shared by a whole frame are set
 * once per program and frame, and those of the look on each call. Blending, culling and depth
 * writes stay as the last call left them, so the order of calls matters.
 */
#include "desktop/render/world_shaders.h"

#include <fmt/format.h>

#include "desktop/flat/sprite_cache.h"
#include "desktop/render/shader_sources.h"
#include "engine/render/render_settings.h"
#include "engine/time/time.h"

namespace desktop {
namespace {

using namespace engine;

/// Each is a macro that the sources can test.
ENGINE_ENUM(Feature, DEPTH_ONLY, SKY, STARS, UNLIT, TWO_LAYER, DISSOLVE, ZONE, WATER, TEXTURED, MAPPED, SHADOWED,
            CLEARED, METAL);

enum TextureUnit { kMainUnit, kSecondUnit, kShadowUnit };

constexpr Color kClearDay{0.494f, 0.784f, 0.961f};
/// Every wave is back where it began after this long, and the shader's numbers stay small.
constexpr double kWavePeriod = 100;

// An unwanted feature gives 0, so the results can be joined with | without branches.
unsigned Bit(Feature feature, bool wanted = true) {
    return static_cast<unsigned>(wanted) << static_cast<int>(feature);
}

unsigned FeaturesOf(const Look& look) {
    return Bit(Feature::UNLIT, look.shader == Shader::Unlit) |
           Bit(Feature::TWO_LAYER, look.shader == Shader::TwoLayer) |
           Bit(Feature::DISSOLVE, look.shader == Shader::Dissolve) | Bit(Feature::ZONE, look.shader == Shader::Zone) |
           Bit(Feature::WATER, look.shader == Shader::Water) | Bit(Feature::TEXTURED, look.mainTexture) |
           Bit(Feature::MAPPED, look.shader == Shader::Dissolve && look.secondTexture) |
           Bit(Feature::SHADOWED, look.shadowed) | Bit(Feature::CLEARED, look.cut != Clearing::Cut::Nothing) |
           Bit(Feature::METAL, look.metal != 0 && look.shader != Shader::Unlit && look.shader != Shader::Water);
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

const MaterialProperties& SkyProperties() {
    static const MaterialProperties none;
    const Asset<Material>& sky = RenderSettings::Current().sky;
    return sky ? *sky : none;
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

// Culling has to be on here, because BeginDrawing only picks the side to drop. The depth mask is
// left alone, so the caller must have it on for the map to fill.
void WorldShaders::UseDepthOnly() {
    const Variant& variant = Use(Bit(Feature::DEPTH_ONLY), glsl::kSurfaceVertex, glsl::kDepthFragment);
    variant.program.Set("worldToClip", shadowMap.WorldToClip());
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

void WorldShaders::UseSky(const View& view) {
    const float stars = SkyProperties().GetFloat("_Stars");
    const gl::Program& program =
        Use(Bit(Feature::SKY) | Bit(Feature::STARS, stars > 0), glsl::kSkyVertex, glsl::kSkyFragment).program;
    SetFrameValues(program, view);
    program.Set("clipToWorld", glm::inverse(view.worldToClip));
    program.Set("stars", stars);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
}

void WorldShaders::UseSurface(const Look& look, const View& view) {
    UseSurface(look, FeaturesOf(look), view);
}

void WorldShaders::RehearseSurfaces(const View& view, const std::function<void()>& draw) {
    using enum Feature;
    using enum Look::Pass;
    // The features are given rather than taken from the look, so TEXTURED can be tried with a look
    // that names no texture. Passes with the same features share one program and differ in GL
    // state and uniforms.
    const auto rehearse = [&](Look::Pass pass, unsigned features) {
        const Clearing::Cut cut = features & Bit(CLEARED) ? Clearing::Cut::Whole : Clearing::Cut::Nothing;
        UseSurface({.pass = pass, .cut = cut}, features, view);
        draw();
    };
    for (const unsigned shadowed : {0u, Bit(SHADOWED)}) {
        for (const unsigned cleared : {0u, Bit(CLEARED)}) {
            rehearse(Solid, shadowed | cleared);
            rehearse(Solid, shadowed | cleared | Bit(TEXTURED));
            rehearse(Alpha, shadowed | cleared);
        }
    }
    for (const unsigned more : {0u, Bit(SHADOWED), Bit(SHADOWED) | Bit(CLEARED)}) rehearse(Solid, Bit(WATER) | more);
    for (const unsigned more : {0u, Bit(TEXTURED), Bit(CLEARED)}) rehearse(Alpha, Bit(UNLIT) | more);
    for (const unsigned cleared : {0u, Bit(CLEARED)}) rehearse(Solid, Bit(SHADOWED) | Bit(METAL) | cleared);
    rehearse(Solid, Bit(SHADOWED) | Bit(TWO_LAYER) | Bit(TEXTURED));
    rehearse(Alpha, Bit(SHADOWED) | Bit(DISSOLVE) | Bit(MAPPED));
    rehearse(Solid, Bit(UNLIT));
    rehearse(Alpha, Bit(ZONE));
}

void WorldShaders::UseSurface(const Look& look, unsigned features, const View& view) {
    const gl::Texture& mainTexture = sprites.Texture(look.mainTexture);
    const gl::Texture& secondTexture = sprites.Texture(look.secondTexture);
    shadowMap.Texture().Bind(kShadowUnit);
    secondTexture.Bind(kSecondUnit);
    mainTexture.Bind(kMainUnit);

    auto& [program, setForFrame] = Use(features, glsl::kSurfaceVertex, glsl::kSurfaceFragment);
    // The stamp is renewed in any case, so only a program's first use in a frame sets the shared
    // values. A second view within the same frame would still be drawn with the first one's.
    if (std::exchange(setForFrame, frame) != frame) SetFrameValues(program, view);
    const bool solid = look.pass == Look::Pass::Solid;
    program.Set("textureTransform", look.textureTransform);
    program.Set("secondColor", look.secondColor);
    program.Set("emission", look.emission);
    program.Set("factor", look.factor);
    program.Set("gloss", look.gloss);
    program.Set("metal", look.metal);
    program.Set("waveSize", look.waveSize);
    program.Set("solid", solid ? 1.0f : 0.0f);
    program.Set("covering", look.pass == Look::Pass::Additive ? 0.0f : 1.0f);

    program.Set("clearingFront", view.clearing.Front());
    program.Set("clearingFloor", view.clearing.Floor(look.cut));
    Switch(GL_BLEND, !solid);
    Switch(GL_CULL_FACE, !look.twoSided);
    // Colours arrive multiplied by alpha: 0.8 at alpha 0.25 adds 0.2 to three quarters of what
    // lies behind. Additive surfaces write alpha 0 and so keep all of it. An alpha of 1 in the
    // picture stays 1 either way.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(solid);
}

WorldShaders::Variant& WorldShaders::Use(unsigned features, std::string_view vertexSource,
                                         std::string_view fragmentSource) {
    // The bits alone are the key, so a given set must always come with the same two sources.
    // DEPTH_ONLY and SKY keep their programs apart from the surfaces'.
    auto found = variants.find(features);
    if (found == variants.end()) {
        std::string opening;
        for (const Feature feature : EnumValues<Feature>()) {
            if (features & Bit(feature)) opening += fmt::format("#define {}\n", NameOf(feature));
        }
        opening += glsl::kAtmosphere;
        found = variants.emplace(features, Variant{gl::Program(vertexSource, fragmentSource, opening)}).first;
    }
    found->second.program.Use();
    return found->second;
}

void WorldShaders::SetFrameValues(const gl::Program& program, const View& view) const {
    const Color fogColor = RenderSettings::Current().fogColor;
    program.Set("worldToClip", view.worldToClip);
    program.Set("eye", view.eye);
    // The remainder is taken in double, before the cast could lose the fractions of a large time.
    // The water's speeds are multiples of 0.01, so a period of 100 holds whole waves: 0.11 gives
    // 11 and 0.07 gives 7. A speed of 0.035 would jump at each wrap.
    program.Set("time", static_cast<float>(std::fmod(Time::PreciseNow(), kWavePeriod)));
    program.Set("skyColor", Rgb(SkyProperties().GetColor("_Color", kClearDay)));
    program.Set("horizonColor", Rgb(SkyProperties().GetColor("_ColorS", fogColor)));
    program.Set("fogColor", Rgb(fogColor));
    // Fog from 20 to 60 gives 0.025 and -0.5, so a distance of 40 comes to one half.
    program.Set("fogRamp", Vec2{1, -view.fogStart} / (view.fogEnd - view.fogStart));
    program.Set("toSun", shadowMap.ToSun());
    program.Set("worldToShadow", shadowMap.WorldToTexture());
    program.Set("shadowTexel", shadowMap.TexelSize());
    // Taken at a depth of 1, as the vertex source multiplies it by gl_Position.w.
    program.Set("widening", view.LeastRadius(1));
    program.Set("mainTexture", kMainUnit);
    program.Set("secondTexture", kSecondUnit);
    program.Set("shadowMap", kShadowUnit);
}

}  // namespace desktop
