/*
 * Builds splines and roads from small JSON scenes inside a TestRun and checks them through
 * queries, mesh sizes and physics rays. The fixture's Make gives a bare spline, while MakeRoad
 * adds a child that lays a flat piece along it for drawing and for collision. Percent runs from 0
 * to 1 by distance. Points in the JSON are local to the object, but SetPoint and the queries work
 * in world space. Tests that read the rendered mesh step the run first.
 */
#include "engine/spline/spline.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/spline/road_builder.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_mesh.h"
#include "engine/spline/spline_path.h"
#include "tests/engine/near.h"
#include "tests/support/test_run.h"

namespace engine {
namespace {

// The points are spaced unevenly, so a percent that counted points instead of distance would show
// up as uneven travel.
constexpr std::string_view kStraight = "[[0, 0, 0], [0, 0, 3], [0, 0, 20]]";
constexpr std::string_view kBend = "[[0, 0, 0], [0, 0, 2], [3, 0, 9], [10, 0, 12], [12, 0, 12]]";
constexpr std::string_view kRamp = "[[0, 0, 0], [0, 0, 10], [0, 2, 16], [0, 2, 30]]";

/// A flat piece, 4 wide and 2 long, with a slot for each row of quads.
Asset<Mesh> RoadPiece(std::uint32_t rows) {
    auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t row = 0; row <= rows; ++row) {
        const float z = 2.0f * static_cast<float>(row) / static_cast<float>(rows) - 1;
        for (const float x : {-2.0f, 2.0f}) mesh->vertices.push_back({.position = {x, 0, z}, .color = kRed});
    }
    for (std::uint32_t row = 0; row < rows; ++row) {
        // Each row of vertices is a pair, x = -2 then x = 2. Quad row 1 thus joins vertices 2 and
        // 3 to 4 and 5, and its slot starts at index 6, behind the six of row 0.
        for (const std::uint32_t corner : {0, 2, 1, 1, 2, 3}) mesh->indices.push_back(2 * row + corner);
        mesh->slots.push_back({6 * row, 6});
    }
    mesh->Finish();
    return mesh;
}

class SplineTest : public testing::Test {
protected:
    Spline& Make(std::string_view points) {
        return run.Build(fmt::format(R"({{ "Spline": {{ "points": {} }} }})", points)).Get<Spline>();
    }

    Object& MakeRoad(std::string_view points, const Asset<Mesh>& piece, std::string_view fields = "") {
        Object& stage = run.Build(fmt::format(R"({{ "Spline": {{ "points": {} }}, "children": {{
            "Road": {{ "RoadCollider": {{}}, "SplineMesh": {{ {} }}, "MeshRenderer": {{}} }} }} }})",
                                              points, fields));
        stage.GetBelow<SplineMesh>().SetMesh(piece);
        return stage;
    }

    TestRun run{{.gameContent = false}};
};

TEST_F(SplineTest, TravelsEvenlyAndEndsAtExactlyOne) {
    for (const std::string_view points : {kStraight, kBend, kRamp}) {
        SCOPED_TRACE(points);
        const Spline& spline = Make(points);
        double percent = 0;
        // The checks inside need a whole step of 0.1 ahead of them. What is left after the loop is
        // travelled in one go and must land on exactly 1.
        while (spline.Length(percent, 1) > 0.1f) {
            const SplineSample here = spline.Evaluate(percent);
            percent = spline.Travel(percent, 0.1f);
            ASSERT_TRUE(IsNear(spline.PositionAt(percent), here.position + here.forward * 0.1f, 0.004f));
            // Only kRamp leaves the ground, from 0 to 2; a curve that swung past its points would
            // break one of these bounds.
            ASSERT_GE(here.position.y, 0);
            ASSERT_LE(here.position.y, 2);
        }
        EXPECT_EQ(spline.Travel(percent, spline.Length(percent, 1)), 1);
        EXPECT_EQ(spline.Travel(0.5, -1000), 0);
        EXPECT_TRUE(IsNear(spline.PositionAt(1), spline.LastPoint()));
    }
}

TEST_F(SplineTest, MovesWithItsObject) {
    Spline& spline = Make(kBend);
    const float length = spline.Length();
    spline.Owner().SetPosition({100, 0, 0});
    spline.Owner().SetLocalAngles({0, 90, 0});
    spline.Owner().SetLocalScale(2);

    const SplineSample end = spline.Evaluate(1);
    // The last point (12, 0, 12) doubles to (24, 0, 24), turns about y to (24, 0, -24) and moves
    // by 100 in x. The bend ends heading along +x, which the same turn makes -z.
    EXPECT_TRUE(IsNear(end.position, {124, 0, -24}));
    EXPECT_TRUE(IsNear(end.forward, -kForward));
    EXPECT_TRUE(IsNear(end.Rotation() * kRight, end.right));
    EXPECT_FLOAT_EQ(spline.Length(), 2 * length);

    const SplineSample middle = spline.Evaluate(0.4);
    EXPECT_NEAR(spline.Project(middle.position + middle.right).percent, 0.4, 0.002);
}

TEST_F(SplineTest, GrowsFromNothingPointByPoint) {
    Spline& spline = Make("[]");
    spline.Owner().SetPosition({5, 0, 0});
    // Each pass begins with a spline of no length: no point, one point, then two in the same
    // place. Travel has nothing to cross and answers 1, and the direction falls back to forward.
    for (const Vec3& point : {Vec3{1, 0, 0}, {1, 0, 0}, {1, 0, 4}}) {
        EXPECT_EQ(spline.Travel(0, 1), 1);
        EXPECT_TRUE(IsNear(spline.Project(point).forward, kForward));
        // An index equal to the count appends, while a smaller one, like the 2 further down,
        // replaces.
        spline.SetPoint(spline.PointCount(), point);
    }
    EXPECT_TRUE(IsNear(spline.PositionAt(0.5), {1, 0, 2}));
    spline.SetPoint(2, {1, 0, 8});
    EXPECT_FLOAT_EQ(spline.Length(), 8);
}

TEST_F(SplineTest, AFollowerWalksPausesAndStopsAtTheEnd) {
    auto& follower = run.Build(R"({ "SplineFollower": { "speed": 4 } })").Get<SplineFollower>();
    follower.spline = Make(kStraight);
    run.Wait(1);
    follower.follow = false;
    run.Wait(1);
    EXPECT_TRUE(IsNear(follower.Owner().Position(), {0, 0, 4}));
    follower.follow = true;
    // The first second covered 4 of the 20 units. The other 16 take 4 seconds, and the fifth must
    // not carry the follower past the end.
    run.Wait(5);
    EXPECT_EQ(follower.Percent(), 1);
}

TEST_F(SplineTest, APlainPieceIsStretchedAndADetailedOneRepeated) {
    struct Case {
        std::uint32_t rows;
        std::size_t triangles;
    };
    // Between 4 and 14, a piece of one row becomes a single quad of 2 triangles. A piece of two
    // rows has 4 triangles and is 2 long, so it repeats 5 times and makes 20.
    for (auto [rows, triangles] : {Case{1, 2}, {2, 20}}) {
        Object& stage = MakeRoad(kStraight, RoadPiece(rows), R"("from": 4, "to": 14, "offset": [1, 0.5])");
        run.Step();

        const Mesh& road = *stage.GetBelow<MeshRenderer>().mesh;
        EXPECT_EQ(road.indices.size(), 3 * triangles);
        EXPECT_EQ(road.slots.size(), rows);
        EXPECT_TRUE(IsNear(road.LocalBounds().Min(), {-1, 0.5, 4}));
        EXPECT_TRUE(IsNear(road.LocalBounds().Max(), {3, 0.5, 14}));
        EXPECT_EQ(road.vertices.back().color, kRed);
        // 7 is half of 14, so uv.y is measured from the start of the spline; from the road's own
        // start it would be 5.
        EXPECT_FLOAT_EQ(road.vertices.back().uv.y, 7);
    }
}

TEST_F(SplineTest, CopiesShareARoadUntilOneIsEdited) {
    Object& stage = MakeRoad(kBend, RoadPiece(1));
    Object& copy = Copy(stage, {.position = Vec3{0, 0, 50}});
    run.Step();
    EXPECT_EQ(copy.GetBelow<MeshRenderer>().mesh, stage.GetBelow<MeshRenderer>().mesh);

    // The copy stands at z = 50, so this is its local (30, 0, 12). No step follows, so the
    // collider has to be up to date by the time the rays ask.
    copy.Get<Spline>().SetPoint(4, {30, 0, 62});
    EXPECT_TRUE(Physics::Raycast({{29, 1, 62}, -kUp}));
    EXPECT_FALSE(Physics::Raycast({{29, 1, 12}, -kUp}));
}

TEST_F(SplineTest, RoadsThatNothingUsesAreRememberedOnlyUpToABudget) {
    const Asset<Mesh> piece = RoadPiece(8);
    SplinePath path;
    path.Fit(std::vector<Vec3>{{0, 0, 0}, {0, 0, 1000}});
    const RoadStretch often{.from = 0, .to = 500};
    // Weak pointers show whether a road is still remembered without keeping it alive themselves.
    const std::weak_ptr<Mesh> askedForOften = BuildRoad(*piece, path, often);
    BuildRoad(*piece, path, often);
    std::vector<std::weak_ptr<Mesh>> roads;
    for (int length = 400; length < 420; ++length) {
        roads.push_back(BuildRoad(*piece, path, {.from = 0, .to = static_cast<float>(length)}));
    }

    EXPECT_TRUE(roads.front().expired());
    EXPECT_EQ(BuildRoad(*piece, path, often), askedForOften.lock()) << "kept over roads asked for once, used later";
    const Asset<Mesh> again = BuildRoad(*piece, path, {.from = 0, .to = 419});
    EXPECT_EQ(again, roads.back().lock());
}

TEST_F(SplineTest, TheRoadLiesUnderEveryPointOfItsSpline) {
    for (const std::string_view points : {kBend, kRamp}) {
        Object& stage = MakeRoad(points, RoadPiece(1));
        stage.SetPosition({7, 1, 200});
        for (double percent = 0.001; percent < 1; percent += 0.01) {
            const SplineSample sample = stage.Get<Spline>().Evaluate(percent);
            // An offset of 1.9 is just inside the half width of 2, so the ray tests the road near
            // its edge. It starts 1 above the surface, hence the expected distance.
            const auto hit = Physics::Raycast({sample.position + sample.right * 1.9f + kUp, -kUp});
            ASSERT_TRUE(hit) << points << " at " << percent;
            EXPECT_NEAR(hit->distance, 1, 0.02);
            EXPECT_TRUE(IsNear(hit->normal, sample.up, 0.06f));
            EXPECT_FALSE(Physics::Raycast({sample.position - kUp, kUp})) << "from below";
        }
        // The next road is put in the same place, so this one must be gone before rays look for
        // the other.
        stage.DestroyNow();
    }
}

}  // namespace
}  // namespace engine
