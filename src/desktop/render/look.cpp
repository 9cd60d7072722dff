/*
 * Boils a renderer's material slot down to a plain Look that can be compared, plus its main
 * colour. Each property comes from the slot's overrides if they have it, else from the shared
 * material, else from a default given here. The pass is chosen last, since it depends on the final
 * alpha. The cut stays at its default for the caller to fill in.
 */
#include "desktop/render/look.h"

#include <utility>

#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kDefaultGloss = 0.25f;

// Additive wins over everything else. The alpha is the one after overrides, so one material may be
// solid on one renderer and see-through on another.
Look::Pass PassOf(const Material& material, float alpha) {
    if (material.blending == Blending::Additive) return Look::Pass::Additive;
    const bool seeThrough = material.blending == Blending::Alpha || material.shader == Shader::Zone || alpha < 1;
    return seeThrough ? Look::Pass::Alpha : Look::Pass::Solid;
}

}  // namespace

ColoredLook LookOf(const MeshRenderer& renderer, int slot) {
    // Stands in for the material of an empty slot, so that the code below needs no null checks.
    static const Material plain;
    const Material& material = renderer.SharedMaterial(slot) ? *renderer.SharedMaterial(slot) : plain;
    const MaterialProperties* overrides = renderer.FindOverrides(slot);
    // Chosen property by property: overriding the colour alone leaves the textures to the
    // material.
    const auto holder = [&](std::string_view name) -> const MaterialProperties& {
        return overrides && overrides->Has(name) ? *overrides : material;
    };
    const auto number = [&](std::string_view name, float fallback) { return holder(name).GetFloat(name, fallback); };
    const auto color = [&](std::string_view name, Color fallback) { return holder(name).GetColor(name, fallback); };
    const auto texture = [&](std::string_view name) { return holder(name).GetTexture(name).get(); };

    // Scale and offset are one property and so come from the same holder.
    const MaterialProperties& mapping = holder("_MainTex_ST");
    Look look{.shader = material.shader,
              .twoSided = material.twoSided,
              .mainTexture = texture("_MainTex"),
              .secondTexture = texture(material.shader == Shader::Dissolve ? "_DissolveMap" : "_SecondTex"),
              .textureTransform = {mapping.TextureScale(), mapping.TextureOffset()},
              .secondColor = color("_ColorS", kWhite),
              .emission = color("_Emission", kBlack),
              .factor = number("_Factor", material.shader == Shader::Wall || material.shader == Shader::Zone ? 1 : 0),
              .gloss = number("_Gloss", kDefaultGloss),
              .metal = number("_Metal", 0),
              .waveSize = number("_WaveSize", 1)};
    Color mainColor = color("_Color", kWhite);
    if (look.shader == Shader::Wall) {
        // A wall's factor goes into its alpha and is reset to 0, so walls that differ only in it
        // can still share a look. An alpha of 0.8 and a factor of 0.5 give 0.4, which the choice
        // of pass below must already see.
        mainColor.a *= Clamp01(std::exchange(look.factor, 0));
        look.shader = Shader::Lit;
    }
    look.pass = PassOf(material, mainColor.a);
    look.shadowed = renderer.receiveShadows && RenderSettings::Current().shadows && look.shader != Shader::Unlit &&
                    look.shader != Shader::Zone;
    return {look, mainColor};
}

}  // namespace desktop
