#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class Canvas;
class ParticleSystem;
class Sprite;
class Text;

/// Consecutive triangles of a UiDrawList, of either winding.
struct UiTriangles {
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    const Sprite* sprite = nullptr;      ///< Null for plain colour.
    const Material* material = nullptr;  ///< Null for the plain look.
    std::optional<ShineBand> shine;      ///< Measured along the vertices' `boxUv`.
};

struct UiTextRun {
    const Text* text = nullptr;  ///< The words and their style, but for the colour.
    Rect rect;                   ///< In the text's own units.
    Mat4 matrix;                 ///< From those units to the world.
    Color color;                 ///< Its alpha also multiplies that of the outline and the shadow.
};

/// What the host draws of the UI, back to front. Positions are in the world, which for a screen canvas means pixels
/// from the bottom left. It points into the scene, so it holds until the scene next changes. Keep one from picture to
/// picture, and it allocates nothing.
class UiDrawList {
public:
    using Run = std::variant<UiTriangles, UiTextRun>;

    /// Replaces the list by all the shown screen canvases.
    void CollectScreen();
    /// Replaces the list by one canvas: for those of ShownCanvases() that are not on the screen.
    void Collect(const Canvas& canvas);

    std::span<const UiVertex> Vertices() const { return vertices; }
    std::span<const Run> Runs() const { return runs; }

private:
    void Clear();
    void AddCanvas(const Canvas& canvas);
    void AddObject(const Object& object, const Rect& rect, float alpha);
    void AddGraphic(const Graphic& graphic, const Rect& rect, float alpha);
    void AddParticles(ParticleSystem& system, float alpha);

    std::vector<UiVertex> vertices;
    std::vector<Run> runs;
    std::vector<UiVertex> mesh;  ///< Of the graphic at hand.
};

}  // namespace engine
