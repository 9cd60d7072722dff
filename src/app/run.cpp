/*
 * Finds the content and builds an engine from the options, ready for a host to run. AddFlags ties
 * the options to a command line, and AssembleRun uses them once they are filled in.
 */
#include "app/run.h"

#include <fmt/format.h>

#include <random>

#include "app/command_line.h"
#include "app/register_types.h"
#include "engine/content/content.h"

namespace app {

namespace {

namespace fs = std::filesystem;

bool HoldsContent(const fs::path& folder) {
    std::error_code unreadable;
    // With the error code, a folder that cannot be read counts as holding no content instead of
    // throwing.
    return fs::exists(folder / "project.json", unreadable);
}

}  // namespace

fs::path FindContentFolder(const std::string& given) {
    if (!given.empty()) {
        // A folder named by the user is taken or refused; there is no falling back to the search
        // below.
        if (!HoldsContent(given))
            throw UsageError(fmt::format("{}: no content folder, as it has no project.json", given));
        return given;
    }
    // Climbs from the program's real path, not from the working directory. For
    // /opt/pellory/bin/game it tries /opt/pellory/bin/content, /opt/pellory/content, /opt/content
    // and /content, and stops at the root.
    for (fs::path place = fs::read_symlink("/proc/self/exe"); place.has_relative_path();) {
        place = place.parent_path();
        if (HoldsContent(place / "content")) return place / "content";
    }
    throw UsageError("There is no content folder beside or above the program; name one with --content");
}

void RunOptions::AddFlags(CommandLine& commandLine) {
    // The command line keeps references to these members, so the options must not move or be
    // destroyed before it is parsed.
    commandLine.Add("--data", dataFolder, "The folder that keeps the player's progress");
    commandLine.Add("--content", contentFolder, "The content folder");
    commandLine.Add("--settings", settingsFiles, "A JSON file merged over the settings assets; may be repeated");
    commandLine.Add("--seed", seed, "Seeds the game's random numbers");
    commandLine.Add("--size", screenSize, "The screen, in pixels");
}

std::unique_ptr<engine::Engine> AssembleRun(const engine::Host& host, const RunOptions& options) {
    auto run = std::make_unique<engine::Engine>(
        host, engine::EngineOptions{.contentFolders = {FindContentFolder(options.contentFolder)},
                                    .settingsFiles = {options.settingsFiles.begin(), options.settingsFiles.end()},
                                    .dataFolder = options.dataFolder,
                                    .seed = options.seed.value_or(std::random_device()()),
                                    .registerTypes = RegisterTypes});
    // Comes after the engine is built, as the call itself is given neither the folders nor the
    // types.
    if (options.checkContent) engine::Content::CheckAll();
    return run;
}

}  // namespace app
