/*
 * Times a screen built from the widget gallery, each frame being a step of the engine and a
 * collection of the screen's draw list.
 */
#include "bench/figures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "tests/support/test_run.h"
#include "widgets/register_types.h"

FIGURES(AScreenOfAllWidgets) {
    constexpr int kFrames = 600;
    constexpr double kMicrosecondsInAMillisecond = 1000;
    TestRun run({.registerTypes = Vornic::UI::Widgets::RegisterTypes});
    auto& canvas = run.Build(ReadWholeFile(SourceFolder() / "tests/widgets/gallery.json")).Get<engine::Canvas>();
    // One list serves all frames, so any storage it keeps is reused.
    engine::UiDrawList list;
    const auto stepAndList = [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            run.Step();
            list.CollectScreen();
        }
    };
    const auto frameMicroseconds = [&] {
        return MedianMilliseconds(7, stepAndList) * kMicrosecondsInAMillisecond / kFrames;
    };

    state.counters["frame_of_all_widgets_us"] = frameMicroseconds();

    // Must come before the canvas is disabled, as this figure is for the visible screen.
    const std::int64_t before = AllocationCount();
    stepAndList();
    state.counters["allocations_per_widget_frame"] = static_cast<double>(AllocationCount() - before) / kFrames;

    // The same work with the canvas off shows what remains when it is disabled.
    canvas.SetEnabled(false);
    state.counters["frame_of_all_widgets_canvas_disabled_us"] = frameMicroseconds();
}
