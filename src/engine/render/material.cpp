/*
 * Stores a material's named values and reads materials from content. Reading goes through
 * ReadMaterial, which fills the material's own fields and passes other keys to ReadProperty, where
 * the name is checked and its kind picks the setter. The setters all end in FindOrAdd and the
 * getters in Find, which search one list by name. Code that calls the setters directly skips the
 * check against the known names.
 */
#include "engine/render/material.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/content/content_value.h"

namespace engine {
namespace {

constexpr std::string_view kTextureTransform = "_MainTex_ST";
// Scale in x and y, offset in z and w: this one multiplies by 1 and moves by 0, so a material
// without the property shows its texture unchanged.
constexpr Vec4 kPlainTextureTransform{1, 1, 0, 0};

enum class PropertyKind { Float, Color, Vector, Texture };

struct KnownProperty {
    std::string_view name;
    PropertyKind kind;
};

/// What content may set, so that a misspelt name is a fault.
constexpr KnownProperty kKnownProperties[] = {
    {"_Color", PropertyKind::Color},       {"_ColorS", PropertyKind::Color},
    {"_Emission", PropertyKind::Color},    {"_MainTex", PropertyKind::Texture},
    {"_SecondTex", PropertyKind::Texture}, {"_DissolveMap", PropertyKind::Texture},
    {"_Factor", PropertyKind::Float},      {"_Gloss", PropertyKind::Float},
    {"_Metal", PropertyKind::Float},       {"_Stars", PropertyKind::Float},
    {"_WaveSize", PropertyKind::Float},    {"_Progress", PropertyKind::Float},
    {"_MainTex_ST", PropertyKind::Vector}, {"_SpriteRect", PropertyKind::Vector},
    {"_EmptyColor", PropertyKind::Color},  {"_BackColor", PropertyKind::Color},
    {"_ForeColor", PropertyKind::Color},   {"_ForeColorProperties", PropertyKind::Vector},
};

void ReadProperty(Material& material, std::string_view name, const ContentValue& value) {
    const auto* known = std::ranges::find(kKnownProperties, name, &KnownProperty::name);
    // The switch below reads through `known`, which is the end of the table for an unknown name,
    // so this relies on Fail not returning.
    if (known == std::end(kKnownProperties)) value.Fail(fmt::format("a material has no property \"{}\"", name));
    switch (known->kind) {
        case PropertyKind::Float: return material.SetFloat(name, value.As<float>());
        case PropertyKind::Color: return material.SetColor(name, value.As<Color>());
        case PropertyKind::Vector: return material.SetVector(name, value.As<Vec4>());
        case PropertyKind::Texture: return material.SetTexture(name, value.As<Asset<Sprite>>());
    }
}

void ReadMaterial(Material& material, const ContentValue& value) {
    // Anything but an object is taken as a colour: "pink" alone gives the same as {"_Color":
    // "pink"}.
    if (!value.IsObject()) return material.SetColor("_Color", value.As<Color>());
    for (const auto& [key, member] : value.Members()) {
        if (key == "shader") {
            member.ReadInto(material.shader);
        } else if (key == "blending") {
            member.ReadInto(material.blending);
        } else if (key == "twoSided") {
            // The key "asset" is passed over without a fault; every other key left by now must be
            // a known property.
            member.ReadInto(material.twoSided);
        } else if (key != "asset") {
            ReadProperty(material, key, member);
        }
    }
}

}  // namespace

void MaterialProperties::SetVector(std::string_view name, Vec4 value) {
    FindOrAdd(name).value = value;
}

void MaterialProperties::SetTexture(std::string_view name, Asset<Sprite> texture) {
    FindOrAdd(name).texture = std::move(texture);
}

Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
    const Entry* entry = Find(name);
    // The fallback is for a missing entry alone. An entry made by SetTexture is found too, and its
    // vector is what comes back.
    return entry ? Color{entry->value.r, entry->value.g, entry->value.b, entry->value.a} : fallback;
}

Vec4 MaterialProperties::GetVector(std::string_view name, Vec4 fallback) const {
    const Entry* entry = Find(name);
    return entry ? entry->value : fallback;
}

const Asset<Sprite>& MaterialProperties::GetTexture(std::string_view name) const {
    // Outlives the call, since the result is a reference even when the name is not found.
    static const Asset<Sprite> none;
    const Entry* entry = Find(name);
    return entry ? entry->texture : none;
}

Vec2 MaterialProperties::TextureScale() const {
    return Vec2(GetVector(kTextureTransform, kPlainTextureTransform));
}

Vec2 MaterialProperties::TextureOffset() const {
    const Vec4 transform = GetVector(kTextureTransform, kPlainTextureTransform);
    return {transform.z, transform.w};
}

void MaterialProperties::SetTextureScale(Vec2 scale) {
    // Both halves live in one vector, so the other half is read first and written back. With
    // nothing set, a scale of (2, 3) stores (2, 3, 0, 0).
    SetVector(kTextureTransform, {scale, TextureOffset()});
}

void MaterialProperties::SetTextureOffset(Vec2 offset) {
    SetVector(kTextureTransform, {TextureScale(), offset});
}

const MaterialProperties::Entry* MaterialProperties::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

MaterialProperties::Entry& MaterialProperties::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    // Adding may move the entries, so the reference holds only until the next add. The setters use
    // it at once. The entry copies the name, so the caller's text need not outlive the call.
    return found == entries.end() ? entries.emplace_back(Entry{.name = std::string(name)}) : *found;
}

void Material::Describe(Fields<Material>& fields) {
    fields.ReadWith(&ReadMaterial);
}

}  // namespace engine
