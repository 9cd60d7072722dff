#pragma once

#include "desktop/render/clearing.h"
#include "engine/render/material.h"

namespace engine {
class MeshRenderer;
}

namespace desktop {

/// What a material slot comes to once its overrides and defaults are applied. Slots of one look can be drawn together
/// whatever their main colour, so that is kept apart.
struct Look {
    enum class Pass { Solid, Alpha, Additive };

    bool CastsShadow() const { return pass == Pass::Solid && shader != engine::Shader::Dissolve; }
    bool operator==(const Look&) const = default;

    engine::Shader shader = engine::Shader::Lit;
    Pass pass = Pass::Solid;
    bool twoSided = false;
    bool shadowed = false;
    Clearing::Cut cut = Clearing::Cut::Nothing;
    const engine::Sprite* mainTexture = nullptr;
    const engine::Sprite* secondTexture = nullptr;  ///< The second layer, or the dissolve map.
    engine::Vec4 textureTransform;
    engine::Color secondColor;
    engine::Color emission;
    float factor = 0;
    float gloss = 0;
    float metal = 0;
    float waveSize = 0;
};

struct ColoredLook {
    Look look;
    engine::Color color;
};

ColoredLook LookOf(const engine::MeshRenderer& renderer, int slot);

}  // namespace desktop
