#include "bench/figures.h"
#include "desktop/offscreen_display.h"
#include "engine/render/render_settings.h"
#include "tests/support/test_run.h"

namespace {

/// A road over the sea with the game's backdrop, and enough priced coins on it to go well beyond the triangle budget.
constexpr const char* kBusyRoad = R"({"children": {
    "Camera":   {"at": [0, 4.6, -7.5], "turn": [18, 0, 0], "Camera": {}},
    "Air":      {"like": "world/atmosphere"},
    "Sea":      {"like": "world/sea", "at": [0, -6, 0]},
    "Backdrop": {"like": "world/backdrop", "at": [0, -6, 0]},
    "Arch":     {"like": "world/scenery/flower_arch", "at": [0, 0, 22], "repeat": {"count": 4, "step": [0, 0, 40]}},
    "Road":     {"repeat": {"count": 10, "step": [0, 0, 20]}, "MeshRenderer": {"castShadows": false, "mesh": [
                    {"box": [7, 0.6, 20], "at": [0, -0.3, 0], "color": "ivory"},
                    {"box": [0.35, 0.5, 20], "at": [3.5, 0.1, 0], "color": "blush", "mirror": true}]}},
    "Coin":     {"repeat": {"count": 200}, "at": ["= i % 4 * 1.6 - 2.4", 0.6, "= floor(i / 4) * 2.5"],
                 "MeshRenderer": {"material": {"_Metal": 1},
                                  "mesh": {"cylinder": [0.4, 0.14], "round": 0.04, "turn": [90, 0, 0], "detail": 1.6, "color": "gold"}},
                 "children": {"Price": {"at": [0, 0.7, 0], "WorldText": {"text": "$20", "outline": "plum"}}}} }})";

}  // namespace

FIGURES(DrawingABusyRoad) {
    desktop::OffscreenDisplay display;
    TestRun run;
    run.Build(kBusyRoad);
    run.Step();
    const auto frameTime = [&display] { return MedianMilliseconds(41, [&display] { display.Capture(); }); };

    state.counters["draw_frame_ms"] = frameTime();
    state.counters["draw_triangles"] = display.Stats().triangles;
    state.counters["draw_calls"] = display.Stats().drawCalls;

    engine::RenderSettings::Current().shadows = false;
    state.counters["draw_frame_without_shadows_ms"] = frameTime();
}
