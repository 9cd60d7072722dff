#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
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

/// The automatic player's own thinking counts against the game here.
FIGURES(PlayingWithoutDrawing) {
    Playtest game({.run = {.seed = 1}});
    const double wallMilliseconds = Milliseconds([&] {
        while (game.LevelsPassed() < kLevels) game.Step();
    });
    state.counters["times_real_time"] = engine::Time::PreciseNow() / (wallMilliseconds / 1000);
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

    // Frames with a contact are left in: they can only raise a median.
    std::int64_t worstMedian = 0;
    for (auto& [mode, counts] : allocations) {
        std::ranges::sort(counts);
        worstMedian = std::max(worstMedian, counts[counts.size() / 2]);
    }
    state.counters["allocations_per_running_frame"] = static_cast<double>(worstMedian);
    state.counters["level_swap_ms"] =
        std::ranges::max_element(swaps, {}, [](auto& swap) { return swap.second; })->second;
}

/// Draws two frames of each second of every level, from its menu to the end of the walk on the map: each level's mean,
/// the slowest level's and the slowest frame, and the most triangles and draw calls in any one frame.
FIGURES(DrawingEveryLevel) {
    constexpr int kFramesBetweenPictures = 30;
    Playtest game({.run = {.seed = 1}, .draws = true});
    game.Display().WarmUp();
    desktop::DrawStats worst;
    double worstFrame = 0;
    std::map<int, std::pair<double, int>> millisecondsAndFrames;
    while (game.LevelsPassed() < kLevels) {
        if (engine::Time::FrameCount() % kFramesBetweenPictures != 0 || game.CurrentLevel().level == 0) {
            game.Step();
            continue;
        }
        auto& [milliseconds, frames] = millisecondsAndFrames[game.CurrentLevel().level];
        const double took = Milliseconds([&] {
            game.Step();
            game.Display().Capture();
        });
        milliseconds += took;
        worstFrame = std::max(worstFrame, took);
        ++frames;
        const desktop::DrawStats drawn = game.Display().Stats();
        worst = {std::max(worst.triangles, drawn.triangles), std::max(worst.drawCalls, drawn.drawCalls)};
    }
    double slowest = 0;
    for (const auto& [level, sum] : millisecondsAndFrames) {
        const double mean = sum.first / sum.second;
        state.counters[fmt::format("software_fps_level_{:02}", level)] = 1000 / mean;
        slowest = std::max(slowest, mean);
    }
    state.counters["software_fps"] = 1000 / slowest;
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["triangles"] = worst.triangles;
    state.counters["draw_calls"] = worst.drawCalls;
}

/// The game itself, in a window (on a screen of its own where there is none), until the loading screen is on it.
FIGURES(Starting) {
    std::optional<ChildProcess> screen;
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    if (display.empty()) {
        screen.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
            ChildProcess::Log::Dropped);
        display = ":" + screen->ReadLine().value_or("");
    }
    const std::string game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pellory");
    state.counters["start_ms"] = MedianMilliseconds(5, [&] {
        const TempFolder folder;
        // The log goes to standard error, which the shell joins to the output that is read.
        ChildProcess run({"env", "DISPLAY=" + display, "sh", "-c", R"(exec "$0" "$@" 2>&1)", game, "--data",
                          (folder.Path() / "data").string()});
        while (const std::optional<std::string> line = run.ReadLine()) {
            if (line->find("The first frame is on screen") != std::string::npos) return;
        }
        throw std::runtime_error("the game ended before its first frame");
    });
}

FIGURES(MemoryOverManyLevels) {
    constexpr int kManyLevels = 200, kVeryManyLevels = 1000;
    const TempFolder data;
    ChildProcess game(PlaytestCommand({"--data", data.Path(), "--seed", "1", "--levels",
                                       std::to_string(kVeryManyLevels), "--linger", "600"}),
                      ChildProcess::Log::Dropped);
    nlohmann::json level;
    for (int passed = 0; passed < kVeryManyLevels; ++passed) {
        level = nlohmann::json::parse(game.ReadLine().value_or("{}"));
        if (passed + 1 == kManyLevels) state.counters["peak_mb"] = PeakMegabytesOf(game.Id());
    }
    state.counters["mb_after_1000_levels"] = PeakMegabytesOf(game.Id());
    state.counters["objects_after_1000_levels"] = level.value("objects", 0);
}
