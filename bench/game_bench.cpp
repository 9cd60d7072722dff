#include <fstream>
#include <thread>

#include "bench/figures.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/player/spline_controller_base.h"
#include "tests/playtest/playtest.h"
#include "tests/support/playtest_program.h"

using playtest::Playtest;

namespace {

constexpr int kLevels = 32;

bool IsOnTheRoad() {
    const engine::Ref<PlayerManager> bride = GameManager::Instance().Levels().Girl();
    return bride && bride->ControllerBase()->IsActive() && engine::Time::Scale() > 0;
}

double PeakMegabytesOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the process has ended");
}

}  // namespace

/// The whole program, from its start to its end, against the time that its frames take at 60 a second. The automatic
/// player's own thinking counts against the game here.
FIGURES(PlayingWithoutDrawing) {
    constexpr double kFramesPerSecond = 60;
    nlohmann::json summary;
    int status = 0;
    const double wallMilliseconds = Milliseconds([&] {
        ChildProcess game(PlaytestCommand({"--seed", "1", "--levels", std::to_string(kLevels)}),
                          ChildProcess::Log::Dropped);
        while (const std::optional<std::string> line = game.ReadLine()) summary = nlohmann::json::parse(*line);
        status = game.Wait();
    });
    if (status != 0 || !summary.contains("frames")) return state.SkipWithError("playtest failed");
    const double gameSeconds = summary.at("frames").get<double>() / kFramesPerSecond;
    state.counters["times_real_time"] = gameSeconds / (wallMilliseconds / 1000);
}

FIGURES(RunningFramesAndLevelSwaps) {
    Playtest game({.run = {.seed = 1}});
    int swapFramesLeft = 0;
    GameManager::Instance().OnGameStateChanged.Subscribe(&game, [&](GameState, GameState now) {
        // The frame that builds the level, and the next, in which its components start.
        if (now == GameState::Menu) swapFramesLeft = 2;
    });
    const std::function<void()> frame = [&game] { game.RunFrame(); };

    std::map<LevelMode, std::vector<std::int64_t>> allocations;
    std::map<int, double> swaps;
    while (game.LevelsPassed() < kLevels) {
        game.Act();
        const std::int64_t before = AllocationCount();
        const double took = Milliseconds(frame);
        const std::int64_t made = AllocationCount() - before;
        if (IsOnTheRoad()) allocations[game.CurrentLevel().mode].push_back(made);
        if (swapFramesLeft-- > 0) swaps[game.CurrentLevel().level] += took;
    }

    std::int64_t worst = 0;
    std::size_t frames = 0;
    std::size_t allocating = 0;
    for (const auto& [mode, counts] : allocations) {
        const std::int64_t worstOfMode = std::ranges::max(counts);
        state.counters[fmt::format("allocations_worst_frame_{}", engine::NameOf(mode))] =
            static_cast<double>(worstOfMode);
        worst = std::max(worst, worstOfMode);
        frames += counts.size();
        allocating +=
            static_cast<std::size_t>(std::ranges::count_if(counts, [](std::int64_t made) { return made > 0; }));
    }
    state.counters["allocations_per_running_frame"] = static_cast<double>(worst);
    state.counters["running_frames_that_allocate_percent"] =
        100.0 * static_cast<double>(allocating) / static_cast<double>(frames);
    state.counters["level_swap_ms"] =
        std::ranges::max_element(swaps, {}, [](auto& swap) { return swap.second; })->second;
}

/// Draws two frames of each second of every level, from its menu to the end of the walk on the map.
FIGURES(DrawingEveryLevel) {
    constexpr int kFramesBetweenPictures = 30;
    Playtest game({.run = {.seed = 1}, .draws = true});
    game.Display().WarmUp();
    desktop::DrawStats worst;
    std::map<int, std::pair<double, int>> millisecondsAndFrames;
    while (game.LevelsPassed() < kLevels) {
        if (engine::Time::FrameCount() % kFramesBetweenPictures != 0 || game.CurrentLevel().level == 0) {
            game.Step();
            continue;
        }
        auto& [milliseconds, frames] = millisecondsAndFrames[game.CurrentLevel().level];
        milliseconds += Milliseconds([&] {
            game.Step();
            game.Display().Capture();
        });
        ++frames;
        const desktop::DrawStats drawn = game.Display().Stats();
        worst = {std::max(worst.triangles, drawn.triangles), std::max(worst.drawCalls, drawn.drawCalls)};
    }
    double slowest = 0;
    for (const auto& [level, sum] : millisecondsAndFrames) slowest = std::max(slowest, sum.first / sum.second);
    state.counters["software_fps"] = 1000 / slowest;
    state.counters["triangles"] = worst.triangles;
    state.counters["draw_calls"] = worst.drawCalls;
}

/// Until `playtest`, which starts as the game does, has written its first picture: that of the loading screen.
FIGURES(Starting) {
    state.counters["start_ms"] = MedianMilliseconds(5, [] {
        const TempFolder folder;
        const ChildProcess game(PlaytestCommand({"--data", folder.Path() / "data", "--shots", folder.Path() / "shots"}),
                                ChildProcess::Log::Dropped);
        while (!exists(folder.Path() / "shots")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
}

FIGURES(MemoryOverManyLevels) {
    constexpr int kManyLevels = 200;
    const TempFolder data;
    ChildProcess game(PlaytestCommand({"--data", data.Path(), "--seed", "1", "--levels", std::to_string(kManyLevels),
                                       "--linger", "600"}),
                      ChildProcess::Log::Dropped);
    for (int level = 0; level < kManyLevels; ++level) game.ReadLine();
    state.counters["peak_mb"] = PeakMegabytesOf(game.Id());
}
