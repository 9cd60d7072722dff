#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/describe/enum.h"
#include "engine/describe/forward.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/sprite.h"

namespace engine {

/// Named values for a shader. Floats, colours and vectors share one store, so a colour can be read as a vector.
class MaterialProperties {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, Asset<Sprite> texture);

    float GetFloat(std::string_view name, float fallback = 0) const { return GetVector(name, Vec4(fallback)).x; }
    Color GetColor(std::string_view name, Color fallback = kWhite) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    /// Null when there is none.
    const Asset<Sprite>& GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool IsEmpty() const { return entries.empty(); }
    /// Makes room for `more` values beyond those it has, so that setting them later asks nothing of the heap.
    void Reserve(std::size_t more) { entries.reserve(entries.size() + more); }

    /// The two halves of "_MainTex_ST", by which the texture's coordinates are multiplied and then moved.
    Vec2 TextureScale() const;
    Vec2 TextureOffset() const;
    void SetTextureScale(Vec2 scale);
    void SetTextureOffset(Vec2 offset);

private:
    struct Entry {
        std::string name;
        Vec4 value;
        Asset<Sprite> texture;
    };

    const Entry* Find(std::string_view name) const;
    Entry& FindOrAdd(std::string_view name);

    std::vector<Entry> entries;
};

/// docs/look.md gives the properties of each.
ENGINE_ENUM(Shader, Lit, Unlit, TwoLayer, Dissolve, Wall, Zone, Water, Sky);

/// How a surface meets what is behind it. Auto is Alpha when the shader or the alpha of "_Color" calls for it.
ENGINE_ENUM(Blending, Auto, Alpha, Additive);

/// A shader with its properties. Content writes `{"shader": "Unlit", "_Color": "pink"}`, or just a colour.
class Material : public MaterialProperties {
public:
    static void Describe(Fields<Material>& fields);

    Shader shader = Shader::Lit;
    Blending blending = Blending::Auto;
    bool twoSided = false;
};

}  // namespace engine
