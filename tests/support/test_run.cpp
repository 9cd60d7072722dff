/*
 * Builds an engine on a folder of its own and drives it frame by frame. Each restart writes the
 * content afresh from the options but leaves the data folder alone, so what one run stored is
 * there for the next. Time passes only through Step, on which the waiting and tapping helpers
 * rest.
 */
#include "tests/support/test_run.h"

#include <thread>

#include "engine/content/content.h"

namespace fs = std::filesystem;

fs::path SourceFolder() {
    // Found from the program's place, build/PRESET/, so that no path is compiled in.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

TestRun::TestRun(Options runOptions) : options(std::move(runOptions)) {
    if (!options.preferences.empty()) WriteWholeFile(DataFolder() / "preferences.json", options.preferences);
    Restart();
}

void TestRun::Restart() {
    // The old engine must be gone before its content is deleted, and what it stores while closing
    // is then there for the new one.
    engine.reset();
    const fs::path gameContent = SourceFolder() / "content";
    const fs::path ownContent = folder.Path() / "content";
    engine::EngineOptions engineOptions{.contentFolders = {ownContent},
                                        .dataFolder = DataFolder(),
                                        .seed = options.seed,
                                        .registerTypes = options.registerTypes};
    fs::remove_all(ownContent);
    fs::create_directories(ownContent);
    if (options.gameContent) {
        engineOptions.contentFolders.push_back(gameContent);
    } else {
        for (const char* file : {"project.json", "palette.json"}) fs::copy(gameContent / file, ownContent / file);
    }
    for (const auto& [path, text] : options.files) WriteWholeFile(ownContent / path, text);
    if (!options.settings.empty()) {
        WriteWholeFile(engineOptions.settingsFiles.emplace_back(folder.Path() / "settings.json"), options.settings);
    }

    engine = std::make_unique<engine::Engine>(host.AsHost(options.display), std::move(engineOptions));
    if (options.beforeStart) options.beforeStart(*this);
    engine->Start(options.scene);
}

engine::Object& TestRun::Build(std::string_view json) {
    return engine::Content::ParseTemplate(json).Instantiate();
}

void TestRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        host.Advance(1 / options.framesPerSecond);
        engine->RunFrame();
    }
}

void TestRun::Wait(double seconds) {
    // The small deduction keeps a rounding error from costing a frame: half a second at 60 frames
    // gives 29.9999, rounded up to 30.
    Step(engine::CeilToInt(seconds * options.framesPerSecond - 1e-4));
}

bool TestRun::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and once more after the last: one second at 60
    // frames allows 60 steps and 61 tests.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * options.framesPerSecond) return false;
        Step();
    }
    return true;
}

bool TestRun::StepUntilInRealTime(const std::function<bool()>& condition, double realSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        // The pause leaves other threads time to work between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    return true;
}

void TestRun::Tap(engine::Vec2 screenPoint) {
    host.input.Press(screenPoint);
    host.input.Release();
    Step(2);
}
