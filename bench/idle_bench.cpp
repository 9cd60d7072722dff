/*
 * Times one copy of the idle platform together with its immediate destruction; registering types
 * and parsing the template stay outside the timing.
 */
#include "app/register_types.h"
#include "bench/figures.h"
#include "engine/content/content.h"
#include "tests/support/test_run.h"

FIGURES(CopyingTheIdlePlatform) {
    TestRun run({.registerTypes = app::RegisterTypes});
    const auto platform = engine::Content::ParseTemplate(R"({"like": "idle/platform"})");
    state.counters["idle_platform_copy_ms"] = MedianMilliseconds(31, [&] { platform.Instantiate().DestroyNow(); });
}
