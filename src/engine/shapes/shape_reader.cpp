/*
 * Builds a mesh from content in two stages. ShapeReader walks the tree of groups and shapes and
 * merges it into one Surface, then walks it again with the values under "blend" if any shape has
 * them. Compile drops the triangles that do not show, sorts the rest by slot and fills the mesh.
 * The first walk must come before the second, because it records the choices that the second
 * replays, and both have to give the same number of vertices.
 */
#include "engine/shapes/shape_reader.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "engine/shapes/shape_kinds.h"

namespace engine::shapes {
namespace {

constexpr float kHighestSlot = 15;
constexpr float kMostDetail = 8;
/// The colour of a vertex that neither its shape nor a group around it has painted yet.
constexpr Color kUnpainted{1, 1, 1, -1};

/// One colour, or [top, bottom].
void Paint(Surface& surface, const ContentValue& value) {
    // Only a list of exactly two items is a gradient; any other list is read as one colour.
    const bool isGradient = value.IsList() && value.Items().size() == 2;
    const auto top = (isGradient ? value.Items()[0] : value).As<Color>();
    const auto bottom = isGradient ? value.Items()[1].As<Color>() : top;
    const Vec2 heights = surface.Reach(kUp);
    for (SurfaceVertex& vertex : surface.vertices) {
        // Inner shapes are painted before the groups around them, so a group colours only what
        // they left. The heights still span the whole surface: between 0 and 2, a vertex at 1 gets
        // the colour halfway.
        if (vertex.color != kUnpainted) continue;
        vertex.color = Lerp(bottom, top, InverseLerp(heights[0], heights[1], vertex.position.y));
    }
}

void AddReflection(Surface& surface) {
    Surface reflection = surface;
    reflection.Place({}, {}, {-1, 1, 1});
    surface.Append(reflection);
}

void AddBackFaces(Surface& surface) {
    Surface back = surface;
    back.TurnInsideOut();
    surface.Append(back);
}

/// Reads the shapes of one mesh: once, and once more if any has a second shape.
class ShapeReader {
public:
    Surface Read(const ContentValue& value) { return Read(value, {&choices}, 0); }

    std::optional<Surface> ReadSecondShape(const ContentValue& value) {
        // This is known only after Read has gone through every shape.
        if (!foundBlend) return std::nullopt;
        secondShape = true;
        choices.Replay();
        return Read(value);
    }

private:
    Surface Read(const ContentValue& value, const Fineness& fineness, int slot) {
        if (!value.IsList()) return ReadShape(value, fineness, slot);
        Surface all;
        for (const ContentValue& item : value.Items()) all.Append(Read(item, fineness, slot));
        return all;
    }

    Surface ReadShape(const ContentValue& value, Fineness fineness, int outerSlot) {
        ShapeFields fields(value, secondShape);
        foundBlend |= fields.HasBlend();
        const Vec3 scale = fields.Get("scale", Vec3(1));
        const int slot = RoundToInt(fields.Number("slot", static_cast<float>(outerSlot), 0, kHighestSlot));
        // The axis that is stretched most decides, and its sign, which only mirrors, does not
        // count.
        fineness.scale *= std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        fineness.detail = std::min(fineness.detail * fields.Number("detail", 1, 0, kMostDetail), kMostDetail);

        const std::optional<ContentValue> group = fields.Find("shapes");
        Surface surface = group ? Read(*group, fineness, slot) : BuildShape(fields, fineness);
        // Shapes inside a group have their slots and perhaps colours from their own calls, which
        // must not be overwritten here.
        if (!group) {
            for (SurfaceVertex& vertex : surface.vertices) vertex.color = kUnpainted;
            for (Surface::Triangle& triangle : surface.triangles) triangle.slot = slot;
        }
        const Vec2 tiles = fields.Get("tiles", Vec2(1));
        for (SurfaceVertex& vertex : surface.vertices) vertex.uv *= tiles;
        if (fields.Get("faceted", false)) surface.Facet();
        if (fields.Get("twoSided", false)) AddBackFaces(surface);
        // The order of these steps matters. A gradient runs along the height after turning, and
        // the reflection comes last, so that it copies the colours and mirrors the shape in its
        // place, across x = 0 of the group.
        surface.Place(fields.Get("at", Vec3()), fields.Get("turn", Quat()), scale);
        if (const auto color = fields.Find("color")) Paint(surface, *color);
        if (fields.Get("mirror", false)) AddReflection(surface);
        // Each lookup above adds to the known keys, so this check has to follow them all.
        fields.RejectUnknownKeys();
        return surface;
    }

    Choices choices;
    bool secondShape = false;
    bool foundBlend = false;
};

/// False for the slivers that poles, corners and edges without rounding leave.
bool HasArea(const Surface& surface, const Surface::Triangle& triangle) {
    constexpr float kShortestSide = 1e-5f;
    const auto [a, b, c] = triangle.corners;
    const auto apart = [&](std::uint32_t from, std::uint32_t to) {
        return glm::distance(surface.vertices[from].position, surface.vertices[to].position) > kShortestSide;
    };
    return apart(a, b) && apart(b, c) && apart(c, a);
}

/// Keeps the triangles that show, slot by slot, and only the vertices that they use.
void Compile(Mesh& mesh, Surface first, const std::optional<Surface>& second) {
    // Both shapes share one list of triangles, so one stays if it shows in either. An edge that is
    // sharp at first and round in the blend needs its triangles from the start.
    std::erase_if(first.triangles, [&](const Surface::Triangle& triangle) {
        return !HasArea(first, triangle) && !(second && HasArea(*second, triangle));
    });
    std::ranges::stable_sort(first.triangles, {}, &Surface::Triangle::slot);

    const bool hasThinParts =
        std::ranges::any_of(first.vertices, [](const SurfaceVertex& vertex) { return vertex.thinOffset != Vec3(0); });
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> newIndex(first.vertices.size(), kUnused);
    mesh.indices.reserve(3 * first.triangles.size());
    for (const Surface::Triangle& triangle : first.triangles) {
        // The sorting makes the last slot the current one. Slots that are skipped get an empty
        // range: with triangles in 0 and 2 only, slot 1 starts where slot 2 does and counts 0.
        mesh.slots.resize(triangle.slot + 1, {static_cast<std::uint32_t>(mesh.indices.size()), 0});
        mesh.slots.back().indexCount += 3;
        for (const std::uint32_t corner : triangle.corners) {
            if (newIndex[corner] == kUnused) {
                // A vertex is added at its first use, and its blend and thin offset go in at the
                // same moment, so the lists keep one order.
                newIndex[corner] = static_cast<std::uint32_t>(mesh.vertices.size());
                SurfaceVertex vertex = first.vertices[corner];
                if (vertex.color == kUnpainted) vertex.color = kWhite;
                mesh.vertices.push_back(static_cast<MeshVertex>(vertex));
                if (hasThinParts) mesh.thinOffsets.Add(vertex.thinOffset);
                if (second)
                    mesh.blendShape.push_back({second->vertices[corner].position, second->vertices[corner].normal});
            }
            mesh.indices.push_back(newIndex[corner]);
        }
    }
    // Meshes from content stay for the whole run, and so would any room to grow.
    mesh.vertices.shrink_to_fit();
    mesh.blendShape.shrink_to_fit();
    mesh.thinOffsets.ShrinkToFit();
    mesh.slots.shrink_to_fit();
    mesh.Finish();
}

}  // namespace

void ReadMesh(Mesh& mesh, const ContentValue& value) {
    if (value.IsText()) value.Fail(fmt::format("there is no mesh \"{}\"", value.Text()));
    ShapeReader reader;
    Surface first = reader.Read(value);
    const std::optional<Surface> second = reader.ReadSecondShape(value);
    if (second && second->vertices.size() != first.vertices.size()) {
        value.Fail("a blend may change sizes and places, but not the kind of a shape or its number of points");
    }
    Compile(mesh, std::move(first), second);
}

}  // namespace engine::shapes
