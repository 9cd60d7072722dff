#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/describe/forward.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

/// A colour as a mesh keeps it: a byte a channel, from 0 to 1. Meshes stay for the whole run, and a colour in floats
/// would be a quarter of each vertex.
struct VertexColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr VertexColor() = default;
    constexpr VertexColor(Color color)  // NOLINT(google-explicit-constructor): a colour is given where one is kept.
        : r(ByteOf(color.r)), g(ByteOf(color.g)), b(ByteOf(color.b)), a(ByteOf(color.a)) {}

    constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    bool operator==(const VertexColor&) const = default;

private:
    static constexpr std::uint8_t ByteOf(float channel) {
        // To the nearest byte, halves up: the channel is clamped to 0..1 first, so a truncation after adding a half
        // rounds correctly.
        const float halfUp = (channel <= 0 ? 0 : channel >= 1 ? 1 : channel) * 255 + 0.5f;
        return static_cast<std::uint8_t>(halfUp);
    }
};

/// A unit vector as a mesh keeps it: ten bits a component in one word, finer than any shading shows, where floats would
/// take a third of each vertex. A graphics driver reads it as it stands.
class PackedNormal {
public:
    constexpr PackedNormal() : PackedNormal(kUp) {}
    constexpr PackedNormal(Vec3 normal)  // NOLINT(google-explicit-constructor): a normal is given where one is kept.
        : bits(Bits(normal.x) | Bits(normal.y) << kBits | Bits(normal.z) << 2 * kBits) {}

    constexpr operator Vec3() const {  // NOLINT(google-explicit-constructor): it is read as the normal that it keeps.
        return {Component(0), Component(1), Component(2)};
    }
    bool operator==(const PackedNormal&) const = default;

private:
    static constexpr int kBits = 10;
    static constexpr int kMost = (1 << (kBits - 1)) - 1;
    static constexpr std::uint32_t kMask = (1U << kBits) - 1;

    static constexpr std::uint32_t Bits(float component) {
        // To the nearest step, halves away from 0, after clamping to -1..1.
        const float scaled = (component <= -1 ? -1 : component >= 1 ? 1 : component) * kMost;
        const int step = static_cast<int>(scaled < 0 ? scaled - 0.5f : scaled + 0.5f);
        return static_cast<std::uint32_t>(step) & kMask;
    }
    constexpr float Component(int index) const {
        const auto raw = static_cast<int>(bits >> (index * kBits) & kMask);
        return static_cast<float>(raw > kMost ? raw - (1 << kBits) : raw) / kMost;
    }

    std::uint32_t bits;
};

struct MeshVertex {
    Vec3 position;
    PackedNormal normal;
    Vec2 uv;  ///< (0, 0) is a picture's lower left corner.
    VertexColor color;
};

/// A vertex as it stands in the mesh's second shape.
struct BlendVertex {
    Vec3 position;
    PackedNormal normal;
};

/// For a mesh with thin parts, each vertex's way out from the line or sheet through the middle of its part. Most
/// vertices of such a mesh lie on no thin part and have none: only the offsets that are not zero are kept, each with
/// its vertex, so that a vertex on no thin part costs nothing where it would cost twelve bytes.
class ThinOffsets {
public:
    bool Empty() const { return count == 0; }
    /// The number of vertices, whether on a thin part or not.
    std::size_t Size() const { return count; }
    /// Zero for a vertex on no thin part.
    Vec3 At(std::size_t vertex) const;
    /// Gives the next vertex its offset.
    void Add(Vec3 offset);
    /// Room for this many offsets that are not zero.
    void Reserve(std::size_t nonZero);
    void ShrinkToFit();
    std::size_t Bytes() const;
    /// The offsets that are not zero, in the order of their vertices.
    std::span<const Vec3> NonZero() const { return offsets; }
    /// One for each vertex, as a graphics driver takes them.
    std::vector<Vec3> Dense() const;

private:
    std::vector<std::uint32_t> vertices;  ///< Rising.
    std::vector<Vec3> offsets;
    std::size_t count = 0;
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
    /// The shortest of its thin offsets that are not zero, or 0 if it has no thin part.
    float Thinnest() const { return thinnest; }

    std::vector<MeshVertex> vertices;
    std::vector<BlendVertex> blendShape;  ///< Empty, or one for each vertex.
    /// Empty, or one for each vertex: for a vertex on a thin part (a rod, a rope, a ring, a slat), the way from the
    /// line or sheet through the middle of that part out to the vertex; zero elsewhere. A host can widen such a part
    /// where it would be thinner on screen than a pixel.
    ThinOffsets thinOffsets;
    std::vector<std::uint32_t> indices;
    std::vector<Slot> slots;

private:
    Bounds bounds;
    Bounds blendBounds;
    std::uint64_t version = 0;
    float thinnest = 0;
};

/// The blend weight that gives the second shape.
inline constexpr float kFullBlendWeight = 100;

}  // namespace engine
