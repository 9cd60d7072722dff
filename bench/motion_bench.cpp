/*
 * Times frames of thirty animated puppets with tweens and particles, without the game's content,
 * and then counts the allocations of such frames.
 */
#include "bench/figures.h"
#include "tests/support/test_run.h"

FIGURES(ThirtyPuppetsWithoutADisplay) {
    constexpr int kFrames = 600;
    constexpr double kMicrosecondsInAMillisecond = 1000;
    TestRun run({.gameContent = false});
    std::string tracks;
    for (int bone = 0; bone < 12; ++bone) {
        // The comma goes before every bone but the first, which keeps the joined tracks valid
        // JSON.
        tracks += (bone > 0 ? ", \"Bone " : "\"Bone ") + std::to_string(bone) + R"(": {"turn": [[30,0,0], [-30,0,0]]})";
    }
    run.Build(R"({"children": {"Puppet": {"repeat": {"count": 30},
        "TweenPlayer": {"to": [0, 1, 0], "loops": -1}, "ParticleSystem": {"playOnEnable": true, "loop": true, "rate": 20},
        "Animator": {"graph": {"triggers": ["Stop"], "states": {"Walk": {"tracks": {)" +
              tracks + R"(}}, "Stand": {"on": "Stop"}}}},
        "children": {"Bone": {"repeat": {"count": 12}}}}}})");

    const double milliseconds = MedianMilliseconds(21, [&] { run.Step(kFrames); });
    // The figure is for all thirty puppets together: 6 ms for 600 frames gives 10 µs a frame.
    state.counters["frame_of_30_puppets_us"] = milliseconds * kMicrosecondsInAMillisecond / kFrames;

    // Counted after the timed runs, so first-time allocations are left out.
    const std::int64_t before = AllocationCount();
    run.Step(kFrames);
    state.counters["allocations_per_puppet_frame"] = static_cast<double>(AllocationCount() - before) / kFrames;
}
