/*
 * Works out what a filled mesh needs before it is drawn, and keeps the sparse offsets of its thin
 * parts. Finish derives the bounds of both shapes, the thinnest offset and a new version from the
 * public lists; LocalBounds then blends the stored bounds without looking at the vertices again.
 */
#include "engine/render/mesh.h"

#include <algorithm>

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
    // A later Finish finds this slot in place and leaves its count alone, so whoever changes the
    // number of indices must update or clear the slots.
    if (slots.empty()) slots.push_back({0, static_cast<std::uint32_t>(indices.size())});
    bounds = BoundsOf(vertices);
    blendBounds = blendShape.empty() ? bounds : BoundsOf(blendShape);
    thinnest = 0;
    for (const Vec3& offset : thinOffsets.NonZero()) {
        const float length = glm::length(offset);
        // A `thinnest` of 0 means that no length has been found yet.
        if (length > 0 && (thinnest == 0 || length < thinnest)) thinnest = length;
    }
}

Vec3 ThinOffsets::At(std::size_t vertex) const {
    const auto found = std::ranges::lower_bound(vertices, vertex);
    // The search needs `vertices` to rise, which Add ensures by numbering with `count`. After
    // adding 0, a, 0, b they are {1, 3}: At(3) gives b, while At(2) lands on 3 and gives zero.
    return found != vertices.end() && *found == vertex ? offsets[static_cast<std::size_t>(found - vertices.begin())]
                                                       : Vec3(0);
}

void ThinOffsets::Add(Vec3 offset) {
    if (offset != Vec3(0)) {
        vertices.push_back(static_cast<std::uint32_t>(count));
        offsets.push_back(offset);
    }
    ++count;
}

void ThinOffsets::Reserve(std::size_t nonZero) {
    vertices.reserve(nonZero);
    offsets.reserve(nonZero);
}

void ThinOffsets::ShrinkToFit() {
    vertices.shrink_to_fit();
    offsets.shrink_to_fit();
}

std::size_t ThinOffsets::Bytes() const {
    return vertices.capacity() * sizeof(std::uint32_t) + offsets.capacity() * sizeof(Vec3);
}

std::vector<Vec3> ThinOffsets::Dense() const {
    std::vector<Vec3> dense(count, Vec3(0));
    for (std::size_t i = 0; i < vertices.size(); ++i) dense[vertices[i]] = offsets[i];
    return dense;
}

Bounds Mesh::LocalBounds(float blendWeight) const {
    const float t = blendWeight / kFullBlendWeight;
    // Beyond full weight an extent can turn negative: from 1 to 0.2 at weight 150, t is 1.5 and
    // the result -0.2, which abs makes 0.2.
    return {LerpUnclamped(bounds.center, blendBounds.center, t),
            glm::abs(LerpUnclamped(bounds.extents, blendBounds.extents, t))};
}

}  // namespace engine
