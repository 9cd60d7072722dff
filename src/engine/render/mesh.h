#pragma once

#include <cstdint>
#include <vector>

#include "engine/describe/forward.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;  ///< (0, 0) is a picture's lower left corner.
    Color color;
};

/// A vertex as it stands in the mesh's second shape.
struct BlendVertex {
    Vec3 position;
    Vec3 normal = kUp;
};

/// Triangles, grouped by material slot. For the front of a triangle a, b, c, cross(b - a, c - a) points outwards.
/// Content gives a list of shapes; see docs/look.md.
class Mesh {
public:
    struct Slot {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    static void Describe(Fields<Mesh>& fields);

    /// Comes after filling or changing the lists: works out the bounds and takes a new version. A mesh without slots
    /// gets one that holds all its triangles.
    void Finish();

    /// Local bounds at a blend weight.
    Bounds LocalBounds(float blendWeight = 0) const;
    /// No two different meshes of a process share one, so a host can keep its buffers by it.
    std::uint64_t Version() const { return version; }

    std::vector<MeshVertex> vertices;
    std::vector<BlendVertex> blendShape;  ///< Empty, or one for each vertex.
    std::vector<std::uint32_t> indices;
    std::vector<Slot> slots;

private:
    Bounds bounds;
    Bounds blendBounds;
    std::uint64_t version = 0;
};

/// The blend weight that gives the second shape.
inline constexpr float kFullBlendWeight = 100;

}  // namespace engine
