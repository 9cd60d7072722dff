#pragma once

#include <array>
#include <functional>

#include "engine/render/mesh.h"
#include "engine/shapes/path.h"

namespace engine::shapes {

/// A vertex on its way to a mesh, with its colour still in floats (a shape can leave it unpainted).
struct SurfaceVertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Color color;
    Vec3 thinOffset;  ///< See Mesh::thinOffsets.

    explicit operator MeshVertex() const { return {position, normal, uv, color}; }
};

/// Triangles on their way to becoming a mesh.
struct Surface {
    struct Triangle {
        std::array<std::uint32_t, 3> corners{};
        int slot = 0;
    };

    /// Adds a sheet of vertices. Seen from its front, columns count to the right and rows upwards.
    void AddGrid(int columns, int rows, const std::function<SurfaceVertex(int column, int row)>& vertexAt);
    void Append(const Surface& other);

    /// Scales, then turns, then moves.
    void Place(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
    void TurnInsideOut();
    /// Gives each triangle a normal of its own, for a cut stone.
    void Facet();
    /// Spreads a picture over the surface's bounds, as seen with these axes to the right and upwards.
    void ProjectPicture(Vec3 right, Vec3 up);
    /// Marks the surface as a thin part: each vertex's thin offset becomes the way to it from `core`, which is given a
    /// vertex's position.
    void MarkThin(const std::function<Vec3(Vec3)>& core);
    /// The lowest and highest reach along a direction.
    Vec2 Reach(Vec3 direction) const;

    std::vector<SurfaceVertex> vertices;
    std::vector<Triangle> triangles;
};

/// Turns a profile (radius, height) about the y axis. The section (x, z) is what a radius of 1 gives.
Surface Revolve(const Path& profile, const Path& section);
/// Gives a closed outline a depth along z, with its edges rounded.
Surface Extrude(const Path& outline, float depth, float rounding, int roundingSteps);
/// A round tube with radii spread evenly along it. One that is not closed gets rounded ends.
Surface Tube(Path path, std::span<const float> radii, bool closed, int sides);
/// Each face shows the whole picture.
Surface RoundedBox(Vec3 size, float rounding, int roundingSteps);

}  // namespace engine::shapes
