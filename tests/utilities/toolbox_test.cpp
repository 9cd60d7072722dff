/*
 * Compares the toolbox helpers with results worked out by hand: copies, flags, bounds, geometry,
 * random numbers, instances made by name and debug lines. Pure calculations are called directly,
 * while tests that need objects, random numbers, factories or drawing first create a TestRun.
 * Random helpers are judged by statistics over thousands of draws, and drawn figures by the total
 * length of their lines.
 */
#include "engine/render/debug_lines.h"
#include "tests/support/test_run.h"
#include "utilities/save/save_manager.h"
#include "utilities/toolbox/extensions.h"
#include "utilities/toolbox/vorn_helpers.h"

namespace Vornic::Utility::GenericUtilities {
namespace {

using namespace VornHelpers;
using engine::Vec3;
using testing::ElementsAre;

MATCHER_P(IsNear, point, "") {
    return glm::distance(arg, point) < 1e-3f;
}

TEST(Extensions, CopyLinesOfGridsAndNameFlags) {
    const std::vector<std::vector<int>> grid{{1, 2, 3}, {4, 5, 6}};
    EXPECT_THAT(Extensions::GetRowCopy(grid, 1), ElementsAre(4, 5, 6));
    EXPECT_THAT(Extensions::GetColumnCopy(grid, 2), ElementsAre(3, 6));

    const auto pauseAndQuit = static_cast<AutoSaveMode>(5);
    EXPECT_EQ(EnumMaskExtensions::ToNamesStr(pauseAndQuit), "Pause,Quit");
    // The mask comes first and the flags looked for second. All of them must be set, so Quit alone
    // does not contain Pause and Quit together.
    EXPECT_TRUE(EnumMaskExtensions::IsIn(pauseAndQuit, AutoSaveMode::Quit));
    EXPECT_FALSE(EnumMaskExtensions::IsIn(AutoSaveMode::Quit, pauseAndQuit));
}

TEST(Extensions, ShuffleReachesEveryOrder) {
    TestRun run;
    std::map<std::string, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::string order = "abc";
        Extensions::Shuffle(order);
        ++counts[order];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Six orders share 6000 shuffles, about 1000 each. The standard deviation is near 29, so a
    // band of 100 leaves room for chance.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100) << order;
}

TEST(Extensions, MeasureMoveAndEmptyObjects) {
    TestRun run;
    engine::Object& group = run.Build(R"({"at": [10, 0, 0], "children": {
        "A": {"BoxCollider": {}}, "B": {"at": [0, 4, 0], "BoxCollider": {}}}})");
    engine::Object& child = *group.FindChild("B");

    // The X is a world position: the group stands at 10, so 12 becomes a local 2 and the other
    // axes stay.
    Extensions::SetPositionX(child, 12);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 4, 0)));
    const engine::Bounds bounds = Extensions::CalculateCumulativeBoundsByCollider(group);
    // The boxes are one unit wide. A reaches from 9.5 to 10.5 in x and B, now at 12, from 11.5 to
    // 12.5; their union is expected.
    EXPECT_THAT(bounds.Min(), IsNear(Vec3(9.5f, -0.5f, -0.5f)));
    EXPECT_THAT(bounds.Max(), IsNear(Vec3(12.5f, 4.5f, 0.5f)));
    EXPECT_EQ(Extensions::CalculateCumulativeBoundsByRenderer(group), engine::Bounds{});

    Extensions::DestroyAllChildren(group);
    run.Step();
    EXPECT_TRUE(group.Children().empty());
}

TEST(VornHelpers, Geometry) {
    const Vec3 from{0, 0, 0};
    const Vec3 to{4, 8, 0};
    // The lines are crossed as seen from above, in x and z, and the height comes from the first
    // one. At x = 1 a quarter of its way is done, so y is 8 / 4 = 2, although the second line runs
    // at height 9.
    EXPECT_EQ(Physics::LineLineIntersection(from, to, {1, 9, -1}, {1, 9, 3}), Vec3(1, 2, 0));
    EXPECT_FALSE(Physics::LineLineIntersection(from, to, {0, 0, 1}, {4, 0, 1})) << "parallel";
    EXPECT_FALSE(Physics::LineLineIntersection(from, to, {1, 0, 1}, {1, 0, 3})) << "the second falls short";
    EXPECT_FALSE(Physics::LineLineIntersection(from, to, {5, 0, -1}, {5, 0, 1})) << "the first falls short";

    // Values outside the source range are not clamped: (20 - 5) / (10 - 5) = 3, and 100 + 3 * 100
    // = 400.
    EXPECT_EQ(Math::ReMap(20, 5, 10, 100, 200), 400);
    EXPECT_THAT(Vector::RotatePointAroundPivot({1, 0, 2}, {1, 0, 0}, Vec3(0, 90, 0)), IsNear(Vec3(3, 0, 0)));
    // An eighth of a turn is 45 degrees: 2 * sin(45°) = 1.4142, while y is at its full 3,
    // downwards.
    EXPECT_THAT(Vec3(Vector::SampleFromEightShape({2, 3}, 0.125f), 0), IsNear(Vec3(1.4142f, -3, 0)));
}

TEST(VornHelpers, AGaussianRangeHasASeventhOfItsWidthAsSigma) {
    TestRun run;
    constexpr int kDraws = 20'000;
    double squares = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float offset = Random::GetGaussianDistributedRange(0, 7) - 3.5f;
        ASSERT_LE(std::abs(offset), 3.5f);
        squares += offset * offset;
    }
    EXPECT_NEAR(std::sqrt(squares / kDraws), 1, 0.03);
}

struct Flower : engine::Tracked {};
struct Rose : Flower {
    explicit Rose(int) {}
};

TEST(VornHelpers, MakesInstancesByNameOrByAFallback) {
    using Reflection::CreateInstanceFromTypeName;
    TestRun run;
    engine::RunRegistry().AddFactory<Rose, Flower, int>("Rose");

    EXPECT_FALSE((CreateInstanceFromTypeName<Flower, int>("Lily", 1)));
    EXPECT_TRUE((CreateInstanceFromTypeName<Flower, int>("Lily", "Rose", 1)));
    // Both calls use a registered name, but the base and argument types must equal those given to
    // AddFactory; even int and const int& differ. A mismatch throws, while an unknown name gives
    // an empty result.
    for (const auto& [make, asked] : std::initializer_list<std::pair<std::function<void()>, const char*>>{
             {[] { CreateInstanceFromTypeName<Rose, int>("Rose", 1); }, "Rose(int)"},
             {[] { CreateInstanceFromTypeName<Flower, const int&>("Rose", 1); }, "Flower(int const&)"}}) {
        try {
            make();
            ADD_FAILURE() << asked << " was made";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), fmt::format("Rose was registered as {0}Flower(int) and asked for as {0}{1}",
                                                "Vornic.Utility.GenericUtilities.", asked));
        }
    }
}

TEST(VornHelpers, DrawsFiguresAsDebugLines) {
    TestRun run;
    const auto lengthDrawn = [](auto draw) {
        // Lines drawn earlier are still in the list, so only those behind this index are measured.
        const std::size_t before = engine::DebugLines::All().size();
        draw();
        float length = 0;
        for (const auto& line : engine::DebugLines::All().subspan(before)) length += glm::distance(line.from, line.to);
        return length;
    };
    const auto arrow = [] { Gizmo::DrawArrow({}, {9, 0, 0}, 5, 2); };
    ExpectLoggedError("cannot have a tip");

    // A hexagon's side equals its radius, so six sides of 2 make 12.
    EXPECT_NEAR(lengthDrawn([] { Debug::DrawCircle({}, engine::kUp, 2, engine::kRed, 0, 6); }), 12, 1e-3);
    // The second vector holds half sizes: the edges are 2, 4 and 8 long, four of each, 4 * 14 =
    // 56.
    EXPECT_NEAR(lengthDrawn([] { Debug::DrawBounds({{}, {1, 2, 4}}); }), 56, 1e-3);
    EXPECT_EQ(lengthDrawn([] { Debug::DrawArrow({}, engine::kUp, 1, 2); }), 0);
    EXPECT_NEAR(lengthDrawn(arrow), 3, 1e-3) << "no tip without a camera";
    run.Build(R"({"Camera": {}})");
    // The shaft takes 5 - 2 = 3. The tip is a triangle 2 long and 2 wide, which adds a base of 2
    // and two sides of sqrt(4 + 1).
    EXPECT_NEAR(lengthDrawn(arrow), 5 + 2 * std::sqrt(5), 1e-3);
}

}  // namespace
}  // namespace Vornic::Utility::GenericUtilities
