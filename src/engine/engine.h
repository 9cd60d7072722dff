#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/host/host.h"

namespace engine {

struct EngineOptions {
    /// A file in an earlier folder hides one of the same path in a later folder.
    std::vector<std::filesystem::path> contentFolders;
    /// JSON objects keyed by asset name, merged over those assets in this order.
    std::vector<std::filesystem::path> settingsFiles;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    std::function<void(Registry&)> registerTypes;
};

/// One run of the game. There is one at a time; what the run kept in statics ends with it.
class Engine {
public:
    /// Finds the content and reads the settings files. Touches nothing in the data folder. Throws ContentError.
    Engine(const Host& host, EngineOptions options);
    /// Quits, then destroys the scene.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Opens the data folder, and runs the load-time hooks around loading the scene. Without an index the scene is
    /// empty.
    void Start(std::optional<int> sceneIndex);
    /// Reads what Start will need of a scene's content, and touches nothing else: it may run on another thread while
    /// the host gets ready, if nothing uses the engine meanwhile. Throws ContentError.
    void ReadScene(int sceneIndex);
    void RunFrame();

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells the components and stores the preferences. Only the first call does anything.
    void Quit();

private:
    void StepPhysics();
    void EndRun();

    Host host;
    EngineOptions options;
    bool started = false;
    bool isPaused = false;
    bool isFocused = true;
};

/// What the game may ask of the run as a whole.
namespace Application {

const std::filesystem::path& DataFolder();
/// Frames a second that the host should not exceed; 0 or less leaves it to the host.
int FrameRateCap();
void SetFrameRateCap(int framesPerSecond);

}  // namespace Application

}  // namespace engine
