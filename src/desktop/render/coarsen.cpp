#include "desktop/render/coarsen.h"

#include <algorithm>
#include <array>

namespace desktop {
namespace {

using namespace engine;
using Index = std::uint32_t;

/// Parts of the tolerance. Vertices nearer than the first are one point. A face wider than the second holds its plane
/// ever more firmly, so that what lies flat on it is never covered.
constexpr float kWeldingGap = 0.002f;
constexpr float kWideFace = 12;
constexpr float kLargestColorStep = 0.12f;
/// The cosine of the most that one step may turn a face.
constexpr float kLeastAlignment = 0.3f;
constexpr int kMostRounds = 8;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// Shrinks edges to one of their ends, those first that change the surface least.
class Collapser {
public:
    Collapser(const Mesh& original, float allowed) : mesh(original), tolerance(allowed), points(mesh.vertices.size()) {
        Weld();
        for (Index face = 0; face < mesh.indices.size() / 3; ++face) AddFace(face);
        for (Index face = 0; face < mesh.indices.size() / 3; ++face) HoldOpenEdges(face);
        for (int round = 0; round < kMostRounds && CollapseCheapEdges();) ++round;
    }

    Mesh Result() const {
        Mesh coarse;
        constexpr Index kUnused = ~Index{0};
        std::vector<Index> newIndices(mesh.vertices.size(), kUnused);
        for (const Mesh::Slot slot : mesh.slots) {
            const auto first = static_cast<Index>(coarse.indices.size());
            for (Index corner = slot.firstIndex; corner < slot.firstIndex + slot.indexCount; ++corner) {
                if (IsGone(PointsOf(corner / 3))) continue;
                const Index vertex = mesh.indices[corner];
                if (newIndices[vertex] == kUnused) {
                    newIndices[vertex] = static_cast<Index>(coarse.vertices.size());
                    coarse.vertices.emplace_back(mesh.vertices[vertex]).position = At(PointOf(vertex));
                    if (!mesh.thinOffsets.Empty()) coarse.thinOffsets.Add(mesh.thinOffsets.At(vertex));
                }
                coarse.indices.push_back(newIndices[vertex]);
            }
            coarse.slots.push_back({first, static_cast<Index>(coarse.indices.size()) - first});
        }
        coarse.Finish();
        return coarse;
    }

private:
    using Face = std::array<Index, 3>;

    /// There is one for each vertex.
    struct Point {
        Index mergedInto = 0;  ///< Itself while it lasts.
        glm::dmat4 planes{0};  ///< Gives a place's summed squared distances from the faces this point stands for.
        std::vector<Index> faces;
    };

    Vec3 At(Index point) const { return mesh.vertices[point].position; }

    /// A thin part narrower than the tolerance would be flattened away, though it is drawn a pixel wide.
    bool IsOnNarrowPart(Index point) const {
        if (mesh.thinOffsets.Empty()) return false;
        const float radius = glm::length(mesh.thinOffsets.At(point));
        return radius > 0 && radius < tolerance;
    }

    Index PointOf(Index vertex) const {
        while (points[vertex].mergedInto != vertex) vertex = points[vertex].mergedInto;
        return vertex;
    }

    Face PointsOf(Index face) const {
        const Index* corners = &mesh.indices[3 * face];
        return {PointOf(corners[0]), PointOf(corners[1]), PointOf(corners[2])};
    }

    static bool IsGone(Face face) { return face[0] == face[1] || face[1] == face[2] || face[2] == face[0]; }
    /// As long as twice the area.
    Vec3 NormalOf(Face face) const { return glm::cross(At(face[1]) - At(face[0]), At(face[2]) - At(face[0])); }

    /// Colours are kept apart, which makes the line between two an open edge.
    void Weld() {
        std::vector<std::pair<std::array<float, 6>, Index>> places;
        for (const MeshVertex& vertex : mesh.vertices) {
            const Vec3 cell = glm::round(vertex.position / (tolerance * kWeldingGap));
            const Color color = vertex.color.ToColor();
            places.push_back({{cell.x, cell.y, cell.z, color.r, color.g, color.b}, static_cast<Index>(places.size())});
        }
        std::ranges::sort(places);
        for (std::size_t i = 0, first = 0; i < places.size(); ++i) {
            if (places[i].first != places[first].first) first = i;
            points[places[i].second].mergedInto = places[first].second;
        }
    }

    void HoldToPlane(Index point, Vec3 normal, float weight) {
        if (normal == Vec3(0)) return;
        const glm::dvec3 unit = glm::normalize(glm::dvec3(normal));
        const glm::dvec4 plane(unit, -glm::dot(unit, glm::dvec3(At(point))));
        points[point].planes += glm::outerProduct(plane, plane * double{weight});
    }

    void AddFace(Index index) {
        const Face face = PointsOf(index);
        if (IsGone(face)) return;
        const Vec3 normal = NormalOf(face);
        const float wide = kWideFace * tolerance;
        for (const Index point : face) {
            points[point].faces.push_back(index);
            // Some six faces meet in a point, and would each count the same distance.
            HoldToPlane(point, normal, 1.0f / 6 + glm::length(normal) / (wide * wide));
        }
    }

    /// The back of a two-sided surface stands on the same points as its front, and does not close its edges.
    void HoldOpenEdges(Index index) {
        const Face face = PointsOf(index);
        if (IsGone(face)) return;
        const auto isBackOf = [&](Index other) { return std::ranges::is_permutation(PointsOf(other), face); };
        for (int side = 0; side < 3; ++side) {
            const Index from = face[side], to = face[(side + 1) % 3];
            const auto sharesEdge = [&](Index other) {
                return other != index && std::ranges::count(points[to].faces, other) > 0 && !isBackOf(other);
            };
            if (std::ranges::any_of(points[from].faces, sharesEdge)) continue;
            for (const Index end : {from, to}) HoldToPlane(end, glm::cross(At(to) - At(from), NormalOf(face)), 1);
        }
    }

    double Cost(Index from, Index to) const {
        const glm::dvec4 place(At(to), 1);
        return glm::dot(place, points[from].planes * place) + glm::dot(place, points[to].planes * place);
    }

    bool Spoils(Index from, Index to) const {
        if (glm::distance(Rgb(mesh.vertices[from].color.ToColor()), Rgb(mesh.vertices[to].color.ToColor())) >
            kLargestColorStep) {
            return true;
        }
        return std::ranges::any_of(points[from].faces, [&](Index index) {
            Face face = PointsOf(index);
            const Vec3 before = NormalOf(face);
            std::ranges::replace(face, from, to);
            if (IsGone(face)) return false;
            const Vec3 after = NormalOf(face);
            return glm::dot(before, after) < kLeastAlignment * glm::length(before) * glm::length(after);
        });
    }

    /// Each point takes part once at most. False when nothing was left to do.
    bool CollapseCheapEdges() {
        std::vector<std::tuple<double, Index, Index>> edges;
        for (Index index = 0; index < mesh.indices.size() / 3; ++index) {
            const Face face = PointsOf(index);
            if (IsGone(face)) continue;
            for (int side = 0; side < 3; ++side) {
                const Index from = face[side], to = face[(side + 1) % 3];
                if (const double cost = Cost(from, to); cost < tolerance * tolerance) edges.push_back({cost, from, to});
            }
        }
        std::ranges::sort(edges);

        std::vector<bool> changed(points.size());
        bool any = false;
        for (const auto& [cost, from, to] : edges) {
            if (changed[from] || changed[to] || IsOnNarrowPart(from) || IsOnNarrowPart(to) || Spoils(from, to))
                continue;
            changed[from] = changed[to] = any = true;
            Point& kept = points[to];
            points[from].mergedInto = to;
            kept.planes += points[from].planes;
            kept.faces.insert(kept.faces.end(), points[from].faces.begin(), points[from].faces.end());
            std::erase_if(kept.faces, [&](Index index) { return IsGone(PointsOf(index)); });
        }
        return any;
    }

    const Mesh& mesh;
    float tolerance;
    std::vector<Point> points;
};

}  // namespace

Mesh Coarsen(const Mesh& mesh, float tolerance) {
    return Collapser(mesh, tolerance).Result();
}

}  // namespace desktop
