#include "engine/spline/road_builder.h"

#include <algorithm>

#include "engine/core/run_static.h"
#include "engine/render/mesh.h"
#include "engine/spline/spline_path.h"

namespace engine {
namespace {

/// How near to an end of the piece a vertex counts as on it, in piece lengths.
constexpr float kEndTolerance = 0.001f;
/// A stretched piece ends once the path has turned this far, looked at in steps of this length.
constexpr float kMostTurnPerPiece = 2;
constexpr float kProbeStep = 0.25f;
/// Below this a piece is flat but for rounding, and a road would take millions of it.
constexpr float kShortestPiece = 0.001f;
/// Of the roads that nothing uses, those asked for most often are remembered up to this size, for a later level to take
/// up again. Over 200 levels this keeps 96 % of the takings that twice the size keeps.
constexpr std::size_t kRememberedUnusedBytes = 1 << 20;

std::size_t BytesOf(const Mesh& mesh) {
    return mesh.vertices.capacity() * sizeof(MeshVertex) + mesh.indices.capacity() * sizeof(std::uint32_t) +
           mesh.blendShape.capacity() * sizeof(BlendVertex) + mesh.thinOffsets.Bytes();
}

class RoadBender {
public:
    RoadBender(const Mesh& roadPiece, const SplinePath& roadPath, const RoadStretch& covered)
        : piece(roadPiece), path(roadPath), stretch(covered), bounds(roadPiece.LocalBounds()) {}

    Mesh Build() const {
        const std::vector<float> joints = IsPlainProfile() ? JointsAtTurns() : EvenJoints();
        const std::size_t copies = joints.size() - 1;

        Mesh road;
        road.vertices.reserve(copies * piece.vertices.size());
        road.indices.reserve(copies * piece.indices.size());
        road.thinOffsets.Reserve(copies * piece.thinOffsets.NonZero().size());
        for (std::size_t copy = 0; copy < copies; ++copy) AddVertices(road, joints[copy], joints[copy + 1]);
        for (const Mesh::Slot& slot : piece.slots) {
            const auto firstIndex = static_cast<std::uint32_t>(road.indices.size());
            for (std::size_t copy = 0; copy < copies; ++copy) AddTriangles(road, slot, copy, copies);
            road.slots.push_back({firstIndex, static_cast<std::uint32_t>(road.indices.size()) - firstIndex});
        }
        road.indices.shrink_to_fit();  // The end faces between copies are left out.
        road.Finish();
        return road;
    }

private:
    /// From 0 at the piece's back to 1 at its front.
    float Along(const MeshVertex& vertex) const { return (vertex.position.z - bounds.Min().z) / bounds.Size().z; }
    bool IsOnEnd(const MeshVertex& vertex, float end) const { return std::abs(Along(vertex) - end) < kEndTolerance; }
    SplineSample SampleAt(float distance) const { return path.At(static_cast<double>(distance) / path.Length()); }

    bool IsPlainProfile() const {
        return std::ranges::all_of(piece.vertices, [&](const MeshVertex& v) { return IsOnEnd(v, 0) || IsOnEnd(v, 1); });
    }

    std::vector<float> EvenJoints() const {
        const int copies = std::max(1, RoundToInt((stretch.to - stretch.from) / bounds.Size().z));
        std::vector<float> joints;
        for (int i = 0; i <= copies; ++i) {
            joints.push_back(Lerp(stretch.from, stretch.to, static_cast<float>(i) / static_cast<float>(copies)));
        }
        return joints;
    }

    std::vector<float> JointsAtTurns() const {
        std::vector<float> joints{stretch.from};
        Vec3 heading = SampleAt(stretch.from).forward;
        for (float distance = stretch.from + kProbeStep; distance < stretch.to - kProbeStep; distance += kProbeStep) {
            // After a long straight even a slight turn would lift the whole of it off the path.
            const float mostTurn = kMostTurnPerPiece / std::max(1.0f, (distance - joints.back()) / 2);
            if (Angle(heading, SampleAt(distance + kProbeStep).forward) <= mostTurn) continue;
            joints.push_back(distance);
            heading = SampleAt(distance).forward;
        }
        joints.push_back(stretch.to);
        return joints;
    }

    void AddVertices(Mesh& road, float start, float end) const {
        for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
            MeshVertex vertex = piece.vertices[i];
            const float distance = Lerp(start, end, Along(vertex));
            const SplineSample sample = SampleAt(distance);
            const glm::mat3 axes(sample.right, sample.up, sample.forward);
            vertex.position = sample.position + axes * Vec3(Vec2(vertex.position) + stretch.offset, 0);
            vertex.normal = axes * vertex.normal;
            vertex.uv.y = distance / bounds.Size().z;
            road.vertices.push_back(vertex);
            if (!piece.thinOffsets.Empty()) road.thinOffsets.Add(axes * piece.thinOffsets.At(i));
        }
    }

    /// Leaves out the end faces that lie between two copies.
    void AddTriangles(Mesh& road, const Mesh::Slot& slot, std::size_t copy, std::size_t copies) const {
        const auto firstVertex = static_cast<std::uint32_t>(copy * piece.vertices.size());
        for (std::uint32_t i = 0; i < slot.indexCount; i += 3) {
            const auto corners = std::span(piece.indices).subspan(slot.firstIndex + i, 3);
            const auto liesOn = [&](float end) {
                return std::ranges::all_of(corners, [&](std::uint32_t c) { return IsOnEnd(piece.vertices[c], end); });
            };
            if ((copy > 0 && liesOn(0)) || (copy + 1 < copies && liesOn(1))) continue;
            for (const std::uint32_t corner : corners) road.indices.push_back(firstVertex + corner);
        }
    }

    const Mesh& piece;
    const SplinePath& path;
    RoadStretch stretch;
    Bounds bounds;
};

struct BuiltRoad {
    std::uint64_t pieceVersion;
    std::vector<Vec3> points;
    RoadStretch stretch;
    Asset<Mesh> mesh;
    int requests = 1;
};

RunStatic<std::vector<BuiltRoad>> builtRoads;

}  // namespace

Asset<Mesh> BuildRoad(const Mesh& piece, const SplinePath& path, const RoadStretch& stretch) {
    if (piece.LocalBounds().Size().z < kShortestPiece || stretch.to <= stretch.from) return nullptr;

    std::vector<BuiltRoad>& roads = *builtRoads;
    const auto known = std::ranges::find_if(roads, [&](const BuiltRoad& road) {
        return road.pieceVersion == piece.Version() && road.stretch == stretch &&
               std::ranges::equal(road.points, path.Points());
    });
    if (known != roads.end()) {
        ++known->requests;
        std::rotate(known, known + 1, roads.end());  // The last used come last.
        return roads.back().mesh;
    }
    const auto isUnused = [](const BuiltRoad& road) { return road.mesh.use_count() == 1; };
    std::size_t unusedBytes = 0;
    for (const BuiltRoad& road : roads) unusedBytes += isUnused(road) ? BytesOf(*road.mesh) : 0;
    while (unusedBytes > kRememberedUnusedBytes) {
        // The least asked for goes first, and of those the one used longest ago.
        auto least = roads.end();
        for (auto road = roads.begin(); road != roads.end(); ++road) {
            if (isUnused(*road) && (least == roads.end() || road->requests < least->requests)) least = road;
        }
        unusedBytes -= BytesOf(*least->mesh);
        roads.erase(least);
    }
    auto mesh = std::make_shared<Mesh>(RoadBender(piece, path, stretch).Build());
    roads.push_back({piece.Version(), {path.Points().begin(), path.Points().end()}, stretch, mesh});
    return mesh;
}

}  // namespace engine
