#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace app {

class CommandLine;

/// The index of the game's scene in the project.
inline constexpr int kGameScene = 1;

/// What every program that runs the game can be told.
struct RunOptions {
    void AddFlags(CommandLine& commandLine);

    std::string dataFolder;
    std::string contentFolder;  ///< Empty to find it from the program's own location.
    std::vector<std::string> settingsFiles;
    std::optional<std::uint64_t> seed;  ///< Without one every run differs.
    glm::ivec2 screenSize{540, 960};
};

enum class ContentCheck { AtOnce, WhenUsed };

/// Makes an engine with all the game's types, ready to start. It has not touched the data folder yet. Throws a
/// UsageError or a ContentError.
std::unique_ptr<engine::Engine> AssembleRun(const engine::Host& host, const RunOptions& options,
                                            ContentCheck check = ContentCheck::AtOnce);

}  // namespace app
