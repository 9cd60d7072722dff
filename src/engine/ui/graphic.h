#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Material;

struct UiVertex {
    Vec3 position;
    Vec2 uv;     ///< Across the sprite, from its lower left.
    Vec2 boxUv;  ///< Across the whole graphic, from its lower left.
    Color color;
};

/// Counter-clockwise from the lower left.
using Quad = std::array<UiVertex, 4>;
inline constexpr std::array<Vec2, 4> kQuadCorners{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
inline constexpr std::size_t kVerticesPerQuad = 6;
void AppendQuad(const Quad& corners, std::vector<UiVertex>& vertices);

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    void SetAlpha(float alpha) { color.a = alpha; }
    /// Appends its triangles, in the object's own units. The host's draw list asks for them anew for each picture.
    virtual void BuildMesh(const Rect& rect, std::vector<UiVertex>& vertices) const = 0;

    Color color;
    Color tint;                  ///< Multiplies the colour: the look of a control's state.
    Asset<Material> material;    ///< Null draws it plain.
    bool raycastTarget = false;  ///< Catches the touches in its rectangle, as a control always does.
};

/// Alters the triangles of the graphic on its object.
class VertexEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<UiVertex>& vertices) const = 0;
};

/// A band of light across a graphic. Lengths are fractions of the graphic.
struct ShineBand {
    static void Describe(Fields<ShineBand>& fields);

    float position = 0;  ///< At 0 it has not yet come in from the left, and at 1 it has left on the right.
    float width = 0.25f;
    float brightness = 0.6f;
    float slant = 0.3f;  ///< How far its top leans to the right of its foot.
};

/// Draws a band of light over the image on its object.
class ShineSweep : public Component {
public:
    static void Describe(Fields<ShineSweep>& fields);

    ShineBand band;
};

}  // namespace engine
