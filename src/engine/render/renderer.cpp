/*
 * Gives the renderers their bounds, and a mesh renderer its materials and overrides by slot. Both
 * lists may be shorter than the mesh's slots: reading past the end gives an empty answer, while
 * writing goes through EntryFor, which grows the list. The bounds are worked out afresh at each
 * call from the current fields and world matrix.
 */
#include "engine/render/renderer.h"

#include "engine/describe/fields.h"

namespace engine {
namespace {

/// Of a letter, relative to the font's size.
constexpr float kAverageLetterWidth = 0.6f;

/// Made at start, so that the first look at a slot without one asks nothing of the heap.
const Asset<Material> kNoMaterial;

/// The list's entry for a slot, which is added when the list is shorter.
template <class T>
T& EntryFor(std::vector<T>& list, int slot) {
    // Growing may move the entries, so a reference from an earlier Overrides call does not outlast
    // a call for a slot beyond the end.
    if (slot >= std::ssize(list)) list.resize(slot + 1);
    return list.at(slot);
}

}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    ENGINE_FIELDS(fields, mesh, materials, blendWeight, castShadows, receiveShadows, anchor, farDistance, farMesh);
    fields.Property(
        "material", [](MeshRenderer& self) { return self.SharedMaterial(); },
        [](MeshRenderer& self, const Asset<Material>& material) { self.SetMaterial(material); });
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds(blendWeight) : Bounds{}).Transformed(DrawMatrix());
}

const Asset<Material>& MeshRenderer::SharedMaterial(int slot) const {
    return slot < std::ssize(materials) ? materials.at(slot) : kNoMaterial;
}

void MeshRenderer::SetMaterial(Asset<Material> material, int slot) {
    EntryFor(materials, slot) = std::move(material);
}

void MeshRenderer::SetAllMaterials(const Asset<Material>& material) {
    // At least one entry, even without a mesh, so that SharedMaterial() finds the material in slot
    // 0. A list longer than the mesh's slots keeps its length.
    const std::size_t count = std::max({materials.size(), mesh ? mesh->slots.size() : 0, std::size_t{1}});
    materials.assign(count, material);
}

void MeshRenderer::PrepareSlots(int count) {
    if (count > std::ssize(materials)) materials.resize(count);
}

Material& MeshRenderer::OwnMaterial(int slot) {
    Asset<Material>& material = EntryFor(materials, slot);
    // A count of 0 is an empty slot, which gets a default material; above 1 others hold it too, so
    // it is copied. Afterwards the count is 1 and later calls return the same material, until
    // someone copies the handle from SharedMaterial.
    if (material.use_count() != 1) material = std::make_shared<Material>(material ? *material : Material{});
    return *material;
}

MaterialProperties& MeshRenderer::Overrides(int slot) {
    return EntryFor(overrides, slot);
}

const MaterialProperties* MeshRenderer::FindOverrides(int slot) const {
    // An entry with no values counts as none, so PrepareOverrides alone does not make a slot look
    // overridden.
    return slot < std::ssize(overrides) && !overrides.at(slot).IsEmpty() ? &overrides[slot] : nullptr;
}

void FlatRenderer::Describe(Fields<FlatRenderer>& fields) {
    ENGINE_FIELDS(fields, color, faceCamera, order, paint);
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<FlatRenderer>();
    ENGINE_FIELDS(fields, sprite, size, stretch, additive);
}

Bounds SpriteRenderer::WorldBounds() const {
    return Bounds{{}, Vec3(DrawnSize() / 2.0f, 0)}.Transformed(Owner().WorldMatrix());
}

Vec2 SpriteRenderer::DrawnSize() const {
    if (stretch || !sprite) return size;
    // The smaller ratio keeps the picture's proportions inside the box: 200 by 100 in a box of 1
    // by 1 is scaled by 0.005 to 1 by 0.5.
    return sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y);
}

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Base<FlatRenderer>();
    ENGINE_FIELDS(fields, text, size, maxWidth, align, outline);
}

Bounds WorldText::WorldBounds() const {
    // Counts bytes, not letters. "Start" at size 0.5 comes to 5 * 0.5 * 0.6 = 1.5.
    const float fullWidth = static_cast<float>(text.size()) * size * kAverageLetterWidth;
    const float halfWidth = (maxWidth > 0 ? std::min(fullWidth, maxWidth) : fullWidth) / 2;
    // Left-aligned text runs to the right from its object, so its middle lies half a width along
    // +x; right-aligned text is the mirror of that.
    const float centre = align == Align::Left ? halfWidth : align == Align::Right ? -halfWidth : 0;
    return Bounds{{centre, 0, 0}, {halfWidth, size / 2, 0}}.Transformed(Owner().WorldMatrix());
}

}  // namespace engine
