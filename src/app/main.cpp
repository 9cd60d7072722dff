/*
 * Starts the game in a desktop window. Play reads the flags, settles the data folder, assembles
 * the engine on the window's host, and loads the first scene while the window opens. Failures
 * leave it as exceptions, which RunProgram turns into the exit status.
 */
#include <cstdlib>
#include <future>

#include "app/command_line.h"
#include "app/run.h"
#include "desktop/window/window_host.h"

namespace {

std::filesystem::path UsualDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    // A relative XDG_DATA_HOME is passed over, and an unset one counts as empty, hence not
    // absolute. With HOME=/home/me the result is then /home/me/.local/share/pellory.
    if (const auto dataHome = variable("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / "pellory";
    if (const auto home = variable("HOME"); !home.empty()) return home / ".local/share/pellory";
    throw app::UsageError("There is no home folder to keep progress in; name a folder with --data");
}

int Play(int argc, char** argv) {
    app::RunOptions options;
    int scene = app::kGameScene;
    app::CommandLine commandLine(
        "Pellory, a wedding runner. Drag with the mouse to steer; F1 opens the debug console.");
    options.AddFlags(commandLine);
    commandLine.Add("--scene", scene, "0 starts at the developer A/B screen", 0, app::kGameScene);
    commandLine.Add("--check", options.checkContent, "Reads and checks all the content, then exits");
    if (!commandLine.Parse(argc, argv)) return EXIT_SUCCESS;
    // Asked for only after parsing, so --help and --data work without a home folder.
    if (options.dataFolder.empty()) options.dataFolder = UsualDataFolder();

    // Declared before the engine that uses it as host, and so destroyed after it.
    desktop::WindowHost window(options.screenSize);
    const auto run = app::AssembleRun(window.AsHost(), options);
    if (options.checkContent) return EXIT_SUCCESS;
    // The scene's content is read while the window opens, which shares nothing with it.
    auto reading = std::async(std::launch::async, [&] { run->ReadScene(scene); });
    window.Open("Pellory");
    // Waits for the reading to finish before the scene starts, and rethrows here what it threw on
    // its own thread.
    reading.get();
    run->Start(scene);
    window.Run(*run);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram([&] { return Play(argc, argv); });
}
