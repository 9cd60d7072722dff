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
    bool checkContent = false;  ///< Read and check every content file at once.
};

/// The one given, or else the nearest "content" beside or above the program. Throws a UsageError when there is none.
std::filesystem::path FindContentFolder(const std::string& given);

/// Makes an engine with all the game's types, without touching the data folder. Content is read as it is first needed;
/// with `checkContent` all of it is read and checked now. Throws a UsageError or a ContentError.
std::unique_ptr<engine::Engine> AssembleRun(const engine::Host& host, const RunOptions& options);

}  // namespace app
