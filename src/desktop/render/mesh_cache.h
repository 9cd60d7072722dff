#pragma once

#include <unordered_map>

#include "desktop/gl/gl.h"
#include "engine/render/mesh.h"

namespace desktop {

/// What differs between the copies of a mesh that one call draws.
struct MeshInstance {
    glm::mat3x4 placeRows;  ///< The upper three rows of its matrix.
    engine::Color color;
    float blend = 0;  ///< 1 is the second shape.
};

/// Keeps meshes in the driver's memory for as long as they go on being drawn.
class MeshCache {
public:
    /// Replaces the instances that Draw picks from.
    void SetInstances(std::span<const MeshInstance> all) { instances.Fill(GL_ARRAY_BUFFER, all, GL_STREAM_DRAW); }
    void Draw(const engine::Mesh& mesh, engine::Mesh::Slot range, std::size_t firstInstance, std::size_t count);
    void EndFrame();

private:
    struct Entry {
        explicit Entry(const engine::Mesh& mesh);

        gl::VertexArray vertexArray;
        gl::Buffer vertices, blendShape, thinOffsets, indices;
        int idleFrames = 0;
    };

    std::unordered_map<std::uint64_t, Entry> entries;
    gl::Buffer instances;
};

}  // namespace desktop
