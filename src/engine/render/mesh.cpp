#include "engine/render/mesh.h"

#include "engine/describe/fields.h"
#include "engine/shapes/shape_reader.h"

namespace engine {
namespace {

template <class Vertex>
Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.ReadWith(&shapes::ReadMesh);
}

void Mesh::Finish() {
    static std::uint64_t lastVersion = 0;
    version = ++lastVersion;
    if (slots.empty()) slots.push_back({0, static_cast<std::uint32_t>(indices.size())});
    bounds = BoundsOf(vertices);
    blendBounds = blendShape.empty() ? bounds : BoundsOf(blendShape);
    thinnest = 0;
    for (const Vec3& offset : thinOffsets) {
        const float length = glm::length(offset);
        if (length > 0 && (thinnest == 0 || length < thinnest)) thinnest = length;
    }
}

Bounds Mesh::LocalBounds(float blendWeight) const {
    const float t = blendWeight / kFullBlendWeight;
    return {LerpUnclamped(bounds.center, blendBounds.center, t),
            glm::abs(LerpUnclamped(bounds.extents, blendBounds.extents, t))};
}

}  // namespace engine
