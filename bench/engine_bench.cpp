/*
 * Checks how the engine's costs grow with the number of objects, using small components instead of
 * the game's content. One benchmark copies and destroys templates of two sizes; the other times
 * frames before and after thousands of still objects join the moving ones.
 */
#include "bench/figures.h"
#include "engine/content/content.h"
#include "tests/support/test_run.h"

using namespace engine;

namespace {

struct Prop : Component {
    static void Describe(Fields<Prop>& fields) { ENGINE_FIELDS(fields, price, label, holder); }

    int price = 0;
    std::string label;
    Ref<Object> holder;
};

struct Mover : Component {
    void OnFrame() override { Owner().Translate(kForward * Time::Delta()); }
};

TestRun::Options BareEngine() {
    return {.registerTypes = [](Registry& registry) { registry.Add<Prop, Mover>(); }, .gameContent = false};
}

/// Groups of ten objects, each with a component that holds a reference.
Template<Object> Props(int objects) {
    // For 3,000 objects the count is 300: each Group and its nine Parts make ten.
    return Content::ParseTemplate(R"({"children": {"Group": {"repeat": {"count": )" + std::to_string(objects / 10) +
                                  R"(},
        "Prop": {"holder": ".."},
        "children": {"Part": {"repeat": {"count": 9}, "Prop": {"price": 20, "label": "part", "holder": ".."}}}}}})");
}

}  // namespace

FIGURES(CopyingATemplate) {
    TestRun run(BareEngine());
    const auto copyAndDestroy = [&run](const Template<Object>& props) {
        return MedianMilliseconds(31, [&] {
            // The step is timed too, so work that destruction leaves to the next frame counts.
            props.Instantiate().Destroy();
            run.Step();
        });
    };
    const double small = copyAndDestroy(Props(3'000));
    state.counters["copy_3000_objects_ms"] = small;
    // About 10 means the cost grows in line with the number of objects.
    state.counters["copy_tenfold_ratio"] = copyAndDestroy(Props(30'000)) / small;
}

FIGURES(AFrameAmongStillObjects) {
    constexpr int kFrames = 1000;
    TestRun run(BareEngine());
    const auto frameTime = [&run] { return MedianMilliseconds(21, [&] { run.Step(kFrames); }); };
    run.Build(R"({"children": {"Mover": {"repeat": {"count": 100}, "Mover": {}}}})");
    const double alone = frameTime();

    // Added only after the movers were timed alone; a ratio near 1 means still objects cost almost
    // nothing.
    Props(9'900).Instantiate();
    state.counters["frame_among_10000_ratio"] = frameTime() / alone;

    const std::int64_t before = AllocationCount();
    run.Step(kFrames);
    state.counters["allocations_per_quiet_frame"] = static_cast<double>(AllocationCount() - before) / kFrames;
}
