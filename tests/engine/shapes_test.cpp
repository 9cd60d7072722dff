/*
 * Builds meshes from JSON shape descriptions and checks their geometry, colours, slots, blends and
 * thin offsets, along with the faults that bad descriptions raise. The fixture's Build wraps a
 * description in an object with a MeshRenderer, and the tests measure the mesh it gets. Helpers
 * compute volume, triangle facing and distance from a middle line, so expected values come from
 * plain geometry rather than stored meshes. Two tests need no run and try the packed normals and
 * the offset list by themselves.
 */
#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtx/string_cast.hpp>
#include <random>

#include "engine/content/content_value.h"
#include "engine/render/renderer.h"
#include "tests/support/test_run.h"

namespace {

using namespace engine;

class Shapes : public testing::Test {
protected:
    // The text goes in as it stands, so it may be an object or a quoted model name. The doubled
    // braces are fmt's way to write single ones.
    MeshRenderer& Build(std::string_view mesh) {
        return run.Build(fmt::format(R"({{"MeshRenderer": {{"mesh": {} }} }})", mesh)).Get<MeshRenderer>();
    }

    TestRun run{{.gameContent = false}};
};

/// Comes out right only for a surface that is closed and faces outwards.
float Volume(const Mesh& mesh) {
    // Moves the mesh away from the origin. A missing face whose plane passes through the origin
    // would add nothing to the sum and go unnoticed; off centre, the gap changes the result.
    constexpr Vec3 kOffCentre{3, 5, 7};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](int corner) { return mesh.vertices[mesh.indices[i + corner]].position + kOffCentre; };
        // The signed volume of the pyramid from the origin to this triangle. Near and far sides
        // cancel outside the solid, and a mesh turned inside out gives a negative total.
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

int TrianglesAgainstTheirNormals(const Mesh& mesh) {
    int count = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](int corner) { return mesh.vertices[mesh.indices[i + corner]]; };
        const Vec3 facing = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // Written as not greater than zero so that triangles without area and normals that are not
        // numbers count as wrong too.
        count += !(glm::dot(facing, Vec3(at(0).normal) + Vec3(at(1).normal) + Vec3(at(2).normal)) > 0);
    }
    return count;
}

TEST_F(Shapes, SolidsAreClosedFaceOutwardsAndHaveTheirSize) {
    struct Case {
        const char* mesh;
        float volume;
    };
    // The volumes follow from the sizes: half an ellipsoid with radii 1, 2 and 1 is 4.19, and a
    // capsule of radius 1 and length 4 is a cylinder of 6.28 plus a ball of 4.19. The four-sided
    // cylinder has its corners at radius 1, which makes a square of area 2.
    for (const auto& [json, volume] : {
             Case{R"({"box": [1, 2, 3], "round": 0})", 6},
             {R"({"box": 2, "round": 0.3})", 7.57f},
             {R"({"sphere": [1, 2, 1], "dome": 0.5})", 4.19f},
             {R"({"sphere": 1, "at": [2, 0, 0], "mirror": true, "faceted": true})", 8.38f},
             {R"({"capsule": [1, 4]})", 10.47f},
             {R"({"capsule": 1, "from": [0, 1, 0], "to": [0, -1, 0]})", 10.47f},
             {R"({"cylinder": [1, 2], "round": 0.1})", 6.28f},
             {R"({"cylinder": [1, 1], "section": 4})", 2},
             {R"({"cylinder": [1, 1], "pleats": [8, 0.1]})", 2.9f},
             {R"({"cone": [1, 3]})", 3.14f},
             {R"({"torus": [2, 0.5]})", 9.87f},
             {R"({"torus": [2, 0.5], "sweep": 180})", 5.4f},
             {R"({"lathe": [[1, 2], [1, 0]]})", 6.28f},
             {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1, "round": 0.05})", 3},
             {R"({"heart": 1, "depth": 1})", 1.5f},
             {R"({"star": 1, "depth": 1})", 1},
             {R"({"tube": [[0, 0, 0], [0, 0, 2], [0, 0, 4]], "radius": 0.5})", 3.6f},
         }) {
        SCOPED_TRACE(json);
        const Mesh& mesh = *Build(json).mesh;
        // A ratio lets one tolerance serve all sizes. Ten percent leaves room for flat triangles
        // that cut the curves short and for rounded edges.
        EXPECT_NEAR(Volume(mesh) / volume, 1, 0.1f);
        EXPECT_EQ(TrianglesAgainstTheirNormals(mesh), 0);
    }
}

TEST_F(Shapes, AGroupGivesItsPlaceColourAndSlotToShapesWithoutTheirOwn) {
    const Mesh& mesh = *Build(R"({"at": [0, 5, 0], "color": "#FF0000", "slot": 2, "shapes": [
        {"quad": 2}, {"quad": 2, "at": [4, 0, 0], "color": "#000000", "slot": 0}]})")
                            .mesh;

    // Slot numbers run from 0, so using 0 and 2 leaves an empty slot 1 between them.
    ASSERT_EQ(mesh.slots.size(), 3u);
    EXPECT_EQ(mesh.slots[1].indexCount, 0u);
    EXPECT_EQ(mesh.vertices[mesh.indices[mesh.slots[0].firstIndex]].color, kBlack);
    EXPECT_EQ(mesh.vertices[mesh.indices[mesh.slots[2].firstIndex]].color, kRed);
    // Places add up: the second quad's own x of 4 joins the group's y of 5, so it spans 3 to 5
    // across and 4 to 6 up.
    EXPECT_EQ(mesh.LocalBounds(), Bounds::FromMinMax({-1, 4, 0}, {5, 6, 0}));
}

TEST_F(Shapes, AMeshKeepsEachColourToTheNearestByteAndAClearColourStaysPainted) {
    const Mesh& gradient = *Build(R"({"quad": 2, "color": ["#FF0000", "#0000FF"]})").mesh;
    constexpr Color kBlue{0, 0, 1, 1};
    for (const MeshVertex& vertex : gradient.vertices)
        EXPECT_EQ(vertex.color, vertex.position.y > 0 ? kRed : kBlue) << vertex.position.y;

    // A colour with no alpha is still a colour of its own, and must not be taken for a missing one
    // and replaced by the group's black.
    const Mesh& clear = *Build(R"({"color": "#000000", "shapes": [{"quad": 1, "color": "#FFFFFF00"}]})").mesh;
    EXPECT_EQ(clear.vertices[0].color, kWhite.WithAlpha(0));

    // Values beyond the range are clamped, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(VertexColor(Color{2, -1, 0.5f, 1}).ToColor(), (Color{1, 0, 128.0f / 255, 1}));
}

TEST(PackedNormal, KeepsAxesExactlyAndAnyDirectionWithinATenthOfADegree) {
    for (const Vec3& axis : {kUp, -kUp, kRight, -kRight, kForward, -kForward})
        EXPECT_EQ(Vec3(PackedNormal(axis)), axis);
    EXPECT_EQ(Vec3(PackedNormal()), kUp);

    std::mt19937 random(7);
    std::uniform_real_distribution<float> component(-1, 1);
    for (int i = 0; i < 1000; ++i) {
        const Vec3 normal = glm::normalize(Vec3(component(random), component(random), component(random)));
        const Vec3 kept = PackedNormal(normal);
        // Half a step of 1/511 is the largest rounding error in a component. Off by that much in
        // all three, a normal turns about 0.0017 radians, or 0.097 degrees, just within the limit
        // below.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(kept - normal), Vec3(0.5f / 511)))) << glm::to_string(normal);
        // Rounding changes the length slightly, so the kept normal is normalized before the angle
        // is judged.
        EXPECT_GT(glm::dot(glm::normalize(kept), normal), std::cos(glm::radians(0.1f))) << glm::to_string(normal);
    }
    EXPECT_EQ(Vec3(PackedNormal(Vec3(3, -2, 0))), Vec3(1, -1, 0)) << "beyond a unit it is clamped";
}

TEST_F(Shapes, ASecondShapeOfAnotherSizeMatchesVertexForVertex) {
    // The first cylinder has no height and a far smaller radius. If the number of vertices
    // depended on size, the two could not be paired.
    MeshRenderer& renderer = Build(R"({"cylinder": [0.1, 0], "blend": {"cylinder": [2, 4]}})");
    EXPECT_EQ(renderer.mesh->blendShape.size(), renderer.mesh->vertices.size());

    // The weight is in percent and may pass 100: twice the way from height 0 to 4 gives 8.
    renderer.blendWeight = 200;
    EXPECT_FLOAT_EQ(renderer.WorldBounds().Size().y, 8);
}

/// How far a point lies from the segment between two others.
float FromSegment(Vec3 point, Vec3 from, Vec3 to) {
    // Clamped so that points past an end are measured to that end. The two ends must differ, or
    // this divides zero by zero.
    const float along = Clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
    return glm::distance(point, glm::mix(from, to, along));
}

TEST_F(Shapes, AThinPartsOffsetsLeadFromItsMiddleLineWhereverItIsPlaced) {
    struct Case {
        const char* mesh;
        float longest;  ///< The longest offset: the radius, or the half diagonal of a slat
        std::function<float(Vec3)> fromMiddle;
    };
    // Returns a function holding its own copies of the ends, which is needed because it is called
    // long after this call is over.
    const auto fromAxis = [](Vec3 from, Vec3 to) { return [=](Vec3 point) { return FromSegment(point, from, to); }; };
    for (const auto& [json, longest, fromMiddle] : {
             Case{R"({"cylinder": 0.05, "from": [1, 0, 0], "to": [1, 2, 2]})", 0.05f, fromAxis({1, 0, 0}, {1, 2, 2})},
             {R"({"cone": [0.05, 1], "turn": [0, 0, 90], "at": [0, 1, 0], "scale": 2})", 0.1f,
              fromAxis({1, 1, 0}, {-1, 1, 0})},
             {R"({"capsule": 0.05, "from": [0, 0, 0], "to": [0, 0, 1]})", 0.05f, fromAxis({}, {0, 0, 1})},
             {R"({"tube": [[0, 0, 0], [0, 1, 0], [1, 1, 0]], "radius": 0.02, "smooth": false})", 0.02f,
              [](Vec3 point) {
                  // The bent tube has two straight parts, and the nearer one counts.
                  return std::min(FromSegment(point, {}, {0, 1, 0}), FromSegment(point, {0, 1, 0}, {1, 1, 0}));
              }},
             {R"({"box": [0.04, 1, 0.02], "round": 0, "turn": [90, 0, 0], "at": [3, 0, 0], "mirror": true})",
              glm::length(Vec2{0.02f, 0.01f}),
              [](Vec3 point) {
                  // The mirrored slat stands at x = -3 as well, so folding x onto the positive
                  // side lets one segment serve both.
                  return FromSegment({std::abs(point.x), point.y, point.z}, {3, 0, -0.5f}, {3, 0, 0.5f});
              }},
             {R"({"torus": [1, 0.1], "at": [0, 2, 0]})", 0.1f,
              [](Vec3 point) {
                  // The middle line is a circle of radius 1 at height 2: the distance within its
                  // plane and the height above it make a right angle.
                  return std::hypot(glm::length(Vec2{point.x, point.z}) - 1, point.y - 2);
              }},
             {R"({"torus": [1, 0.1], "sweep": 180, "turn": [90, 0, 0]})", 0.1f,
              [](Vec3 point) {
                  return std::hypot(glm::length(Vec2{point.x, point.y}) - 1, point.z);
              }},
         }) {
        SCOPED_TRACE(json);
        const Mesh& mesh = *Build(json).mesh;
        ASSERT_EQ(mesh.thinOffsets.Size(), mesh.vertices.size());
        float reach = 0;
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            // Taking the offset away from the vertex must land on the middle line, after turning,
            // moving, scaling and mirroring.
            const Vec3 core = mesh.vertices[i].position - mesh.thinOffsets.At(i);
            EXPECT_NEAR(fromMiddle(core), 0, 1e-3f) << "at " << i;
            reach = std::max(reach, glm::length(mesh.thinOffsets.At(i)));
        }
        // An offset that also ran along the line would pass the check above, but it would be too
        // long here.
        EXPECT_NEAR(reach, longest, 1e-3f);
    }
    // What is about as wide as it is long is no thin part, nor is a board, and they cost nothing more.
    for (const char* json :
         {R"({"cylinder": [1, 0.5]})", R"({"box": 1})", R"({"box": [2, 0.1, 1]})", R"({"sphere": 0.01})"}) {
        EXPECT_TRUE(Build(json).mesh->thinOffsets.Empty()) << json;
    }
}

// Only the offsets that are not zero are kept; each vertex still reads its own, and a driver gets one for each vertex.
TEST(ThinOffsets, EachVertexReadsItsOwnOffsetThoughOnlyThoseNotZeroAreKept) {
    // The offset of 1e-6 is tiny but not zero, so it must be kept, which makes three. Zeros at
    // both ends and side by side try the gaps.
    const std::vector<Vec3> given{Vec3(0), {0.1f, 0, 0}, Vec3(0), Vec3(0), {0, -0.2f, 0.3f}, {0, 0, 1e-6f}, Vec3(0)};
    ThinOffsets offsets;
    for (const Vec3& offset : given) offsets.Add(offset);
    ASSERT_EQ(offsets.Size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) EXPECT_EQ(offsets.At(i), given[i]) << "at " << i;
    // Reading past the end gives zero rather than a fault.
    EXPECT_EQ(offsets.At(given.size()), Vec3(0));
    EXPECT_EQ(offsets.Dense(), given);
    EXPECT_EQ(offsets.NonZero().size(), 3);
    EXPECT_TRUE(ThinOffsets().Empty());
}

TEST_F(Shapes, ABadShapeIsAContentFault) {
    // Each description has one fault and a piece of the message it must raise. Among them, a blend
    // may not bring in a field its shape doesn't take, and 1e39 is a valid number in JSON but
    // beyond the largest float, about 3.4e38.
    for (const auto& [json, fault] : {
             std::pair{R"({"ball": 1})", "a shape needs one of"},
             {R"({"sphere": 1, "colour": "pink"})", "takes no \"colour\""},
             {R"({"sphere": 1, "blend": {"depth": 1}})", "takes no \"depth\""},
             {R"({"sphere": -1})", "negative"},
             {R"({"torus": 1})", "numbers"},
             {R"({"lathe": [[1, 1], [1, 1]]})", "different points"},
             {R"({"tube": [[0, 0, 0], [1, 0, 0]]})", "radius"},
             {R"({"quad": 1, "blend": {"cells": 3}})", "a blend may change"},
             {R"({"shapes": {"box": 1}, "blend": {"shapes": {"lathe": [[1, 0], [1, 1]]}}})", "points"},
             {R"({"sphere": 1e39})", "too large"},
             {R"("models/nothing")", "models/nothing"},
         }) {
        // Build runs inside a lambda so that the matcher can catch the error and look at both its
        // type and its text.
        EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault))) << json;
    }
}

TEST_F(Shapes, ChangingARenderersOwnMaterialLeavesItsCopiesAlone) {
    auto& first = run.Build(R"({"MeshRenderer": {"material": "#FF0000"}})").Get<MeshRenderer>();
    // Copied before the colour changes, so both renderers start out red and a material still
    // shared would turn the second one black too.
    auto& second = Copy(first);

    first.OwnMaterial().SetColor("_Color", kBlack);

    EXPECT_EQ(first.OwnMaterial().GetColor("_Color"), kBlack);
    EXPECT_EQ(second.SharedMaterial()->GetColor("_Color"), kRed);
}

}  // namespace
