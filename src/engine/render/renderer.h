#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/running_set.h"

namespace engine {

/// Something that the host draws in the world while it is running.
class Renderer : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
};

/// Draws a mesh, with a material for each of its slots. A slot without one is lit white, so the shapes' colours show.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    Bounds WorldBounds() const override;
    /// Where it is drawn: at the anchor when there is one, else at its own object.
    const Mat4& DrawMatrix() const { return (anchor ? *anchor : Owner()).WorldMatrix(); }

    /// The material that others may be using too; null for a slot that has none.
    const Asset<Material>& SharedMaterial(int slot = 0) const;
    void SetMaterial(Asset<Material> material, int slot = 0);
    /// Gives every slot of the mesh this material.
    void SetAllMaterials(const Asset<Material>& material);
    /// Gives it an entry for each of `count` slots, empty where it has none, so that setting a material mid-run asks
    /// nothing of the heap.
    void PrepareSlots(int count);
    /// A material that only this renderer uses: the first call replaces the slot's by a copy.
    Material& OwnMaterial(int slot = 0);

    /// Values that hold over those of the slot's material, for this renderer alone.
    MaterialProperties& Overrides(int slot = 0);
    /// Null when the slot has none.
    const MaterialProperties* FindOverrides(int slot) const;
    /// Makes room for `count` values over the slot's material, so that setting them mid-run asks nothing of the heap.
    /// It changes nothing that is drawn.
    void PrepareOverrides(std::size_t count, int slot = 0) { Overrides(slot).Reserve(count); }

    Asset<Mesh> mesh;
    std::vector<Asset<Material>> materials;  ///< By slot. Content may give one alone as "material".
    float blendWeight = 0;                   ///< kFullBlendWeight gives the second shape; beyond it the change goes on.
    bool castShadows = true;
    bool receiveShadows = true;
    Ref<Transform> anchor;
    /// Further ahead of the camera than this, `farMesh` is drawn instead, or nothing if there is none. 0 is no limit.
    float farDistance = 0;
    Asset<Mesh> farMesh;

private:
    void OnEnable() override { membership.Join(*this); }

    std::vector<MaterialProperties> overrides;
    RunningSet<MeshRenderer>::Membership membership;
};

/// Something flat and unlit in its object's x-y plane, read by one who looks along the object's +z.
class FlatRenderer : public Renderer {
public:
    static void Describe(Fields<FlatRenderer>& fields);

    Color color;
    bool faceCamera = false;  ///< Ignores the object's rotation.
    int order = 0;            ///< Among flat things at about the same distance, a higher one is drawn on top.
    /// Lying on the floor, it is the floor's paint and stays whole before the camera; a thing's mark is not.
    bool paint = true;
};

/// A picture in the world, centred on its object.
class SpriteRenderer : public FlatRenderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Bounds WorldBounds() const override;
    /// Width and height in local units.
    Vec2 DrawnSize() const;

    Asset<Sprite> sprite;
    Vec2 size{1};          ///< The box that the picture is fitted into.
    bool stretch = false;  ///< Fills the box instead; a nine-slice border keeps its shape.
    bool additive = false;

private:
    void OnEnable() override { membership.Join(*this); }

    RunningSet<SpriteRenderer>::Membership membership;
};

/// Text in the world, centred on its object unless aligned otherwise.
class WorldText : public FlatRenderer {
public:
    ENGINE_MEMBER_ENUM(Align, Left, Center, Right);

    static void Describe(Fields<WorldText>& fields);

    /// An estimate: only the host knows the glyphs.
    Bounds WorldBounds() const override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText) { text = newText; }

    std::string text;
    float size = 0.5f;   ///< Of the font, in local units.
    float maxWidth = 0;  ///< Longer text shrinks to fit; 0 is no limit.
    Align align = Align::Center;
    Color outline = kClear;

private:
    void OnEnable() override { membership.Join(*this); }

    RunningSet<WorldText>::Membership membership;
};

}  // namespace engine
