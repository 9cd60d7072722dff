/*
 * Measures the game as a whole: its speed without drawing, allocations, level swaps, drawing,
 * start-up and memory. Some benchmarks drive a Playtest in this process, where AllocationCount and
 * the display's statistics can be read. The others start a child process and follow the lines it
 * prints, so that start-up and peak memory belong to the game alone.
 */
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

// Tells whether a frame counts as a running one. The reference is tested first, as there may be no
// bride, and a time scale of 0 rules out frames in which time stands still.
bool IsOnTheRoad() {
    const engine::Ref<PlayerManager> bride = GameManager::Instance().Levels().Girl();
    return bride && bride->ControllerBase()->IsActive() && engine::Time::Scale() > 0;
}

double PeakMegabytesOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // Reads word by word until the VmHWM label, the peak resident memory, whose number follows in
    // kilobytes: 204800 gives 200. A process that has ended has no such entry, so the loop runs
    // out and the throw below is reached.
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
    // Each line read replaces the one before, so this ends up holding the last line printed.
    nlohmann::json summary;
    int status = 0;
    const double wallMilliseconds = Milliseconds([&] {
        ChildProcess game(PlaytestCommand({"--seed", "1", "--levels", std::to_string(kLevels)}),
                          ChildProcess::Log::Dropped);
        while (const std::optional<std::string> line = game.ReadLine()) summary = nlohmann::json::parse(*line);
        status = game.Wait();
    });
    if (status != 0 || !summary.contains("frames")) return state.SkipWithError("playtest failed");
    // 36,000 frames are 600 seconds of play; done in 20 seconds of wall time, that is 30 times
    // real time.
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
    // Converted to a std::function once, so that no conversion falls between the two allocation
    // readings.
    const std::function<void()> frame = [&game] { game.RunFrame(); };

    std::map<LevelMode, std::vector<std::int64_t>> allocations;
    std::map<int, double> swaps;
    while (game.LevelsPassed() < kLevels) {
        // Kept outside both the timing and the count, so the automatic player's choices are not
        // charged to the frame.
        game.Act();
        const std::int64_t before = AllocationCount();
        const double took = Milliseconds(frame);
        // Taken before the containers below grow, since their own allocations are made on this
        // thread too.
        const std::int64_t made = AllocationCount() - before;
        if (IsOnTheRoad()) allocations[game.CurrentLevel().mode].push_back(made);
        // The state changes during a frame, and the counter is read after it, so that frame is
        // added with 2 left and the next with 1. Later values are 0 or less and add nothing.
        if (swapFramesLeft-- > 0) swaps[game.CurrentLevel().level] += took;
    }

    std::int64_t worst = 0;
    std::size_t frames = 0;
    std::size_t allocating = 0;
    for (const auto& [mode, counts] : allocations) {
        // A mode gets its entry only with its first count, so the list is never empty here.
        const std::int64_t worstOfMode = std::ranges::max(counts);
        state.counters[fmt::format("allocations_worst_frame_{}", engine::NameOf(mode))] =
            static_cast<double>(worstOfMode);
        worst = std::max(worst, worstOfMode);
        frames += counts.size();
        allocating +=
            static_cast<std::size_t>(std::ranges::count_if(counts, [](std::int64_t made) { return made > 0; }));
    }
    // The worst frame of all modes, not a mean: one frame with 3 allocations among many with none
    // gives 3.
    state.counters["allocations_per_running_frame"] = static_cast<double>(worst);
    state.counters["running_frames_that_allocate_percent"] =
        100.0 * static_cast<double>(allocating) / static_cast<double>(frames);
    // Both frames of a swap are summed under their level, and the costliest level is reported.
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
        // Other frames are stepped without a capture and stay out of the timing, as do those while
        // the level number is 0.
        if (engine::Time::FrameCount() % kFramesBetweenPictures != 0 || game.CurrentLevel().level == 0) {
            game.Step();
            continue;
        }
        auto& [milliseconds, frames] = millisecondsAndFrames[game.CurrentLevel().level];
        // Step and capture are timed together, so the frame rate covers the game's work as well as
        // the drawing.
        const double took = Milliseconds([&] {
            game.Step();
            game.Display().Capture();
        });
        milliseconds += took;
        worstFrame = std::max(worstFrame, took);
        ++frames;
        const desktop::DrawStats drawn = game.Display().Stats();
        // The two maxima are kept apart and may come from different frames.
        worst = {std::max(worst.triangles, drawn.triangles), std::max(worst.drawCalls, drawn.drawCalls)};
    }
    double slowest = 0;
    for (const auto& [level, sum] : millisecondsAndFrames) {
        // The divisor is at least 1, because an entry is made only for a frame that is then
        // counted.
        const double mean = sum.first / sum.second;
        state.counters[fmt::format("software_fps_level_{:02}", level)] = 1000 / mean;
        slowest = std::max(slowest, mean);
    }
    // Comes from the slowest level's mean, not from the worst frame: 20 ms gives 50 frames a
    // second.
    state.counters["software_fps"] = 1000 / slowest;
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["triangles"] = worst.triangles;
    state.counters["draw_calls"] = worst.drawCalls;
}

/// The game itself, in a window (on a screen of its own where there is none), until the loading screen is on it.
FIGURES(Starting) {
    // Declared out here so that the virtual screen outlives all the timed starts.
    std::optional<ChildProcess> screen;
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    if (display.empty()) {
        screen.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
            ChildProcess::Log::Dropped);
        // With -displayfd 1, Xvfb picks a free display and writes its number to standard output,
        // so a line of 99 becomes ":99".
        display = ":" + screen->ReadLine().value_or("");
    }
    // The game's executable is expected in the same folder as this benchmark's.
    const std::string game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pellory");
    state.counters["start_ms"] = MedianMilliseconds(5, [&] {
        // A new data folder for each start, so that no run finds what an earlier one saved.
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
        // Once the output has ended, an empty object stands in for the line, so the parse does not
        // throw.
        level = nlohmann::json::parse(game.ReadLine().value_or("{}"));
        // The count starts at 0, so this reads the peak after level 200, while the game plays on.
        if (passed + 1 == kManyLevels) state.counters["peak_mb"] = PeakMegabytesOf(game.Id());
    }
    // The process must still be there, or PeakMegabytesOf throws. A peak never falls, so this is
    // no lower than the earlier figure.
    state.counters["mb_after_1000_levels"] = PeakMegabytesOf(game.Id());
    state.counters["objects_after_1000_levels"] = level.value("objects", 0);
}
