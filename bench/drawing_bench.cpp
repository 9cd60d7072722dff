#include "bench/figures.h"
#include "engine/render/render_settings.h"
#include "engine/time/time.h"
#include "game/flow/game_manager.h"
#include "tests/playtest/playtest.h"

/// The first level, a little way in: the bride walks past coins towards a priced door, under the screen's cards.
FIGURES(DrawingTheFirstRoad) {
    constexpr float kSecondsOfWalking = 3;
    playtest::Playtest game({.run = {.seed = 1}, .draws = true});
    while (GameManager::Instance().CurrentGameState() != GameState::Gameplay) game.Step();
    for (const float until = engine::Time::Now() + kSecondsOfWalking; engine::Time::Now() < until;) game.Step();

    desktop::OffscreenDisplay& display = game.Display();
    const auto frameTime = [&display] { return MedianMilliseconds(41, [&display] { display.Capture(); }); };
    state.counters["draw_frame_ms"] = frameTime();
    state.counters["draw_triangles"] = display.Stats().triangles;
    state.counters["draw_calls"] = display.Stats().drawCalls;

    engine::RenderSettings::Current().shadows = false;
    state.counters["draw_frame_without_shadows_ms"] = frameTime();
}
