#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/describe/registry.h"
#include "engine/engine.h"
#include "engine/host/stepped_host.h"
#include "engine/scene/component.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_folder.h"

/// A real engine on a stepped host, with the game's content and a data folder of its own.
class TestRun {
public:
    struct Options {
        std::function<void(engine::Registry&)> registerTypes;
        /// Content files by path (with ending), laid over the game's.
        std::map<std::string, std::string> files;
        /// The text of a settings file.
        std::string settings;
        std::optional<int> scene;
        /// False leaves only `files`, the project file and the palette.
        bool gameContent = true;
        /// Runs on the new engine before it starts, also on a restart.
        std::function<void(TestRun&)> beforeStart;
        /// The text of preferences.json at the first start.
        std::string preferences;
        double framesPerSecond = 60;
        std::uint64_t seed = 1;
        engine::Display* display = nullptr;
    };

    TestRun() : TestRun(Options{}) {}
    explicit TestRun(Options runOptions);

    /// Puts an object written in the content format into the scene.
    engine::Object& Build(std::string_view json);

    void Step(int frames = 1);
    /// Steps as many frames as make up the time.
    void Wait(double seconds);
    /// Steps until the condition holds; false when it still does not after that much stepped time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 60);
    /// The same for work on other threads: the limit is real time.
    [[nodiscard]] bool StepUntilInRealTime(const std::function<bool()>& condition, double realSeconds = 30);
    /// Presses and releases at a screen point, a frame each.
    void Tap(engine::Vec2 screenPoint);

    /// Ends the run, if there is one, and starts a new one on the same data folder.
    void Restart();
    void Quit() { engine.reset(); }

    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }

    Options options;  ///< Changes take effect at the next Restart.
    TempFolder folder;
    engine::SteppedHost host;
    std::unique_ptr<engine::Engine> engine;
};

/// The root of the repository.
std::filesystem::path SourceFolder();
