/*
 * Uploads a mesh the first time it is drawn and draws many copies of it in one call. SetInstances
 * must come before the Draw calls that pick from its records by index. Entries go by the mesh's
 * version, not its address, so a mesh with a new version gets a new entry while the old one ages
 * in EndFrame until it is dropped.
 */
#include "desktop/render/mesh_cache.h"

namespace desktop {
namespace {

using engine::BlendVertex;
using engine::MeshVertex;

// A mesh goes at the 301st EndFrame after its last draw.
constexpr int kIdleFramesKept = 300;

/// As the vertex shaders declare them.
enum Attribute : GLuint {
    Position,
    Normal,
    Uv,
    Color,
    BlendPosition,
    BlendNormal,
    Tint,
    Blend,
    // A matrix row takes one location each, so this fills 8, 9 and 10, and the next free one is
    // 11.
    PlaceRows,
    ThinOffset = 11
};

}  // namespace

MeshCache::Entry::Entry(const engine::Mesh& mesh) {
    // Must come first: the vertex array records the index buffer and the attributes set while it
    // is bound.
    vertexArray.Bind();
    indices.Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    vertices.Fill(GL_ARRAY_BUFFER, mesh.vertices);
    gl::SetAttribute(Position, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    // The packed format holds all its components in one 32-bit word, and OpenGL takes it only with
    // a size of 4.
    gl::SetAttribute(Normal, 4, GL_INT_2_10_10_10_REV, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::SetAttribute(Uv, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    gl::SetAttribute(Color, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));

    // A mesh with one shape blends into itself, so that one shader serves both kinds.
    static_assert(offsetof(MeshVertex, normal) == offsetof(BlendVertex, normal));
    if (!mesh.blendShape.empty()) blendShape.Fill(GL_ARRAY_BUFFER, mesh.blendShape);
    // With no second shape the buffer of the vertices is still the bound one, so the blend
    // attributes read it in its own stride.
    const std::size_t stride = mesh.blendShape.empty() ? sizeof(MeshVertex) : sizeof(BlendVertex);
    gl::SetAttribute(BlendPosition, 3, GL_FLOAT, stride, offsetof(BlendVertex, position));
    gl::SetAttribute(BlendNormal, 4, GL_INT_2_10_10_10_REV, stride, offsetof(BlendVertex, normal));

    // Without them the attribute keeps its constant value, zero: nothing is widened.
    if (mesh.thinOffsets.Size() == mesh.vertices.size()) {
        thinOffsets.Fill(GL_ARRAY_BUFFER, mesh.thinOffsets.Dense());
        gl::SetAttribute(ThinOffset, 3, GL_FLOAT, sizeof(engine::Vec3), 0);
    }
}

void MeshCache::Draw(const engine::Mesh& mesh, engine::Mesh::Slot range, std::size_t firstInstance, std::size_t count) {
    Entry& entry = entries.try_emplace(mesh.Version(), mesh).first->second;
    entry.idleFrames = 0;
    entry.vertexArray.Bind();

    // The draw call has no argument for a first instance, so the attributes themselves start at
    // that record: with 5, the first copy reads record 5. The vertex array remembers the last
    // start, so this is set anew for each draw.
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    const auto feed = [&](GLuint attribute, int floats, std::size_t offset) {
        constexpr std::size_t stride = sizeof(MeshInstance);
        gl::SetAttribute(attribute, floats, GL_FLOAT, stride, firstInstance * stride + offset, 1);
    };
    feed(Tint, 4, offsetof(MeshInstance, color));
    feed(Blend, 1, offsetof(MeshInstance, blend));
    for (GLuint row = 0; row < 3; ++row) {
        feed(PlaceRows + row, 4, offsetof(MeshInstance, placeRows) + row * sizeof(engine::Vec4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(count));
}

void MeshCache::EndFrame() {
    for (auto& [version, entry] : entries) ++entry.idleFrames;
    std::erase_if(entries, [](const auto& item) { return item.second.idleFrames > kIdleFramesKept; });
}

}  // namespace desktop
