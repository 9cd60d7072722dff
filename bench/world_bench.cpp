/*
 * Measures the physics and road building that a level needs, on scenes made from short JSON
 * without the game's content. Each figure is a median over repeated runs on one scene, which keeps
 * the changes of earlier runs.
 */
#include "bench/figures.h"
#include "engine/physics/physics.h"
#include "engine/spline/spline.h"
#include "tests/support/test_run.h"

using namespace engine;

FIGURES(PhysicsOfALevel) {
    constexpr int kSteps = 1000;
    constexpr double kMicrosecondsInAMillisecond = 1000;
    TestRun run({.gameContent = false});
    Object& items = run.Build(R"({"children": {"Item": {
        "repeat": {"count": 600, "step": [0, 0, 2]}, "BoxCollider": {"trigger": true}}}})");
    Object& runners = run.Build(R"({"Body": {}, "children": {"Runner": {
        "repeat": {"count": 20, "step": [0, 0, 1]}, "CapsuleCollider": {}}}})");

    state.counters["remove_and_add_600_colliders_ms"] = MedianMilliseconds(21, [&] {
        items.Hide();
        items.Show();
        Physics::Step();
    });

    const std::function<void()> runOn = [&] {
        for (int step = 0; step < kSteps; ++step) {
            // Positions are not reset: 1,000 steps of 0.1 move the runners 100 units a run, and
            // 1,000 over the nine timed runs and the counted one. The items span about 1,200.
            runners.Translate(kForward * 0.1f);
            Physics::Step();
            // DoNotOptimize keeps the compiler from dropping a raycast whose result is not used.
            benchmark::DoNotOptimize(Physics::Raycast({runners.Position() + kUp * 2.0f, -kUp}));
        }
    };
    state.counters["physics_step_us"] = MedianMilliseconds(9, runOn) * kMicrosecondsInAMillisecond / kSteps;

    const std::int64_t before = AllocationCount();
    runOn();
    state.counters["allocations_per_physics_step"] = static_cast<double>(AllocationCount() - before) / kSteps;
}

FIGURES(BuildingABentRoad) {
    TestRun run({.gameContent = false});
    Object& road = run.Build(R"({
        "Spline": {"points": [[0, 0, 0], [0, 0, 2], [6, 0, 18], [22, 0, 24], [24, 0, 24]]},
        "SplineMesh": {"mesh": {"shapes": [{"box": [6, 1, 2]}]}}, "MeshRenderer": {}, "RoadCollider": {}})");
    auto& spline = road.Get<Spline>();

    state.counters["build_bent_road_ms"] = MedianMilliseconds(21, [&] {
        // The end moves a further 0.1 in each run, so the spline really differs each time and the
        // road can't be left as it was.
        spline.SetPoint(spline.PointCount() - 1, spline.LastPoint() + kRight * 0.1f);
        Physics::Step();
    });
}
