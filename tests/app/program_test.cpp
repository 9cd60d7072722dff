// These start the real program.
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "tests/support/test_run.h"

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using testing::HasSubstr;

/// A program that is told to end, at the latest, with this object.
class Process {
public:
    // Takes the words by value because spawning wants writable strings; the pointers into them
    // stay valid until the call is done. The list must end with a null pointer.
    explicit Process(Words command) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Output goes to files instead of pipes, so a talkative program never blocks on a full
        // pipe, and its text can be read both while it runs and after it has ended.
        for (const auto& [stream, name] : {std::pair{STDOUT_FILENO, "output"}, {STDERR_FILENO, "errors"}}) {
            posix_spawn_file_actions_addopen(&files, stream, (folder.Path() / name).c_str(), O_WRONLY | O_CREAT, 0600);
        }
        // Reports a failure by its return value, not through errno.
        const int error = posix_spawnp(&id, arguments[0], &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
    }
    // A non-zero id means that nobody has waited for the process yet.
    ~Process() {
        if (id != 0) Terminate();
    }

    /// The exit status, or minus the signal that ended it.
    int Wait() {
        int status = 0;
        // The id is cleared as it is used, so the destructor cannot signal a number that the
        // system may since have given to another process.
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    // Gives 0 only if the program handles the signal and leaves in good order; one that is simply
    // struck down gives -15.
    int Terminate() {
        kill(id, SIGTERM);
        return Wait();
    }
    std::string Output() const { return ReadWholeFile(folder.Path() / "output"); }
    std::string Errors() const { return ReadWholeFile(folder.Path() / "errors"); }

private:
    TempFolder folder;
    pid_t id = 0;
};

// Tests the condition at least once and then every 50 ms for up to a minute. It returns false on a
// time-out and leaves the failure to the caller.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

/// An X server of 1000x800 whose screen is a file.
class VirtualScreen {
public:
    VirtualScreen() {
        // The server writes its display number once it is ready to take clients. Waiting for the
        // newline makes sure that the number is complete.
        EXPECT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
    }

    std::string Variable() const { return fmt::format("DISPLAY=:{}", std::stoi(server.Output())); }

    // Returns when the input has been sent, not when the program has reacted, so callers poll the
    // screen afterwards.
    void Act(const std::string& actions) const {
        Process tool({"env", Variable(), "sh", "-c", "xdotool " + actions});
        EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    }

    /// As 0xRRGGBB, from the top left.
    int ColorAt(int x, int y) const {
        const std::string dump = ReadWholeFile(folder.Path() / "Xvfb_screen0");
        // The pixels are the last 1000 * 800 * 4 = 3,200,000 bytes, so they are found from the
        // end, whatever the length of the header before them. The point (500, 240) is pixel
        // 240,500, or byte 962,000 of that block. On an empty dump the subtraction wraps round and
        // at() throws.
        const std::size_t pixels = dump.size() - kWidth * kHeight * sizeof(int);
        int color = 0;
        std::memcpy(&color, &dump.at(pixels + (y * kWidth + x) * sizeof color), sizeof color);
        return color & 0xFFFFFF;
    }

private:
    static constexpr int kWidth = 1000, kHeight = 800;

    // Must be declared before the server, which is given its path and writes into it until it is
    // ended.
    TempFolder folder;
    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder.Path(), "-screen", "0",
                    fmt::format("{}x{}x24", kWidth, kHeight)}};
};

/// The program with content of its own: a blue screen whose upper half holds a red switch that turns green.
class Program : public testing::Test {
protected:
    Program() {
        WriteWholeFile(content / "project.json", R"({"asset": "ProjectSettings", "scenes": ["scene", "scene"]})");
        WriteWholeFile(content / "scene.json", R"({"children": {"Screen": {
            "Canvas": {"order": 100000},
            "MusicSource": {"tune": {"voices": [{"score": ["C4 E4"]}]}},
            "children": {
                "Back": {"Image": {"color": "#0000FF"}},
                "Switch": {"at": [0, 480, 0], "Box": {"size": [400, 400]}, "Image": {"color": "#FF0000"},
                           "Toggle": {"checkMark": "Mark"}, "children": {"Mark": {"Image": {"color": "#00FF00"}}}}
            }}}})");
        fs::copy(SourceFolder() / "content/palette.json", content);
    }

    Words Command(const Words& variables, const Words& flags) const {
        // Removes the display variables of the surrounding session, so that only `variables`
        // decides what the program can open. Those come last among the settings and so win over
        // the defaults here.
        Words command{"env",
                      "-u",
                      "DISPLAY",
                      "-u",
                      "WAYLAND_DISPLAY",
                      "-u",
                      "SDL_VIDEODRIVER",
                      "SDL_AUDIODRIVER=none",
                      "XDG_RUNTIME_DIR=" + folder.Path().string()};
        command.insert(command.end(), variables.begin(), variables.end());
        // The program is expected in the same folder as the running test.
        command.insert(command.end(), {fs::read_symlink("/proc/self/exe").replace_filename("pellory"), "--data", data});
        command.insert(command.end(), flags.begin(), flags.end());
        return command;
    }

    TempFolder folder;
    fs::path content = folder.Path() / "content";
    // Not created by the fixture, so its absence shows that the program stopped before it wrote
    // anything there.
    fs::path data = folder.Path() / "data";
};

TEST_F(Program, BadInputGivesOneLineAndLeavesTheDataFolderAlone) {
    const fs::path settings = folder.Path() / "broken.json", badContent = folder.Path() / "bad";
    WriteWholeFile(settings, "{\n\"DeviceSettings\": }");
    fs::copy(content, badContent);
    WriteWholeFile(badContent / "thing.json", R"({"NoSuchType": {}})");

    struct Case {
        Words flags;
        int status;
        const char* says;
    };
    // Status 2 means that the input is at fault, and 1 that the surroundings are: the last row has
    // good content and fails only because Command takes the display away.
    for (const auto& [flags, status, says] : {
             Case{{"--colour"}, 2, "--colour"},
             {{"--size", "540"}, 2, "--size"},
             {{"--size", "0x0"}, 2, "--size"},
             {{"--seed", "-1"}, 2, "--seed"},
             {{"--scene", "7"}, 2, "--scene"},
             {{"--content", folder.Path() / "nowhere"}, 2, "nowhere"},
             {{"--content", badContent, "--check"}, 2, "thing.json:1: unknown component type \"NoSuchType\""},
             {{"--content", content, "--settings", settings}, 2, "broken.json:2"},
             {{"--content", content, "--settings", folder.Path() / "absent.json"}, 2, "absent.json"},
             {{"--content", content}, 1, "no display"},
         }) {
        SCOPED_TRACE(flags.back());
        Process game(Command({}, flags));

        EXPECT_EQ(game.Wait(), status);
        EXPECT_THAT(game.Errors(), HasSubstr(says));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
        EXPECT_FALSE(fs::exists(data));
    }
}

TEST_F(Program, ReadsOnlyWhatItNeedsButChecksAllWhenAskedAndAFaultAtStartIsBadInput) {
    const fs::path badScene = folder.Path() / "bad";
    fs::copy(content, badScene);
    WriteWholeFile(content / "unused.json", R"({"NoSuchType": {}})");
    WriteWholeFile(badScene / "scene.json", R"({"children": {"Screen": {"like": "part"}}})");
    WriteWholeFile(badScene / "part.json", "{\n\"Image\": {\"color\": \"pnik\"}\n}");
    const VirtualScreen screen;

    Process unusedFault(Command({screen.Variable()}, {"--content", content}));
    // The data folder serves as the sign that the program got through its start despite the faulty
    // file that no scene refers to. Only then is it told to end.
    EXPECT_TRUE(Eventually([&] { return fs::exists(data); })) << unusedFault.Errors();
    EXPECT_EQ(unusedFault.Terminate(), 0) << unusedFault.Errors();
    // Without this the last check of the test would see the folder of the first process.
    fs::remove_all(data);

    Process checked(Command({}, {"--content", content, "--check"}));
    EXPECT_EQ(checked.Wait(), 2);
    EXPECT_THAT(checked.Errors(), HasSubstr("unused.json:1: unknown component type"));
    fs::remove(content / "unused.json");
    EXPECT_EQ(Process(Command({}, {"--content", content, "--check"})).Wait(), 0);

    // The scene reaches the bad colour through "like", so the fault shows when the scene is built.
    // It must still be reported with its file and line and end as bad input.
    Process startFault(Command({screen.Variable()}, {"--content", badScene}));
    EXPECT_EQ(startFault.Wait(), 2);
    EXPECT_THAT(startFault.Errors(), HasSubstr("part.json:2: unknown colour \"pnik\""));
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(Program, TheShippedContentPassesItsCheck) {
    Process checked(Command({}, {"--content", SourceFolder() / "content", "--check"}));
    EXPECT_EQ(checked.Wait(), 0) << checked.Errors();
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(Program, SaysSoWhenThereIsNoGraphicsDriver) {
    // The dummy driver needs no display, so the program gets past that check and fails at the
    // graphics instead.
    Process game(Command({"SDL_VIDEODRIVER=dummy"}, {"--content", content}));
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr("OpenGL ES 3.0 is not available"));
}

TEST_F(Program, TheWindowTakesClicksAtAnySizeShowsTheConsoleAndQuitsInGoodOrder) {
    constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
    const VirtualScreen screen;
    Process game(Command({screen.Variable()}, {"--content", content, "--size", "360x640"}));
    const auto shows = [&](int x, int y, int color) {
        return Eventually([&] { return screen.ColorAt(x, y) == color; });
    };

    // A window 640 tall in the middle of the screen spans y 80 to 720. With 1920 canvas units to
    // its height, the switch's 480 units up are 160 pixels, which puts its centre at 400 - 160 =
    // 240.
    ASSERT_TRUE(shows(500, 240, kRed)) << game.Errors();
    screen.Act("mousemove 500 240 click 1");
    ASSERT_TRUE(shows(500, 240, kGreen));

    // The play area is now 450x800, from x 275 to 725. So x 700 lies inside it and x 250 outside.
    screen.Act("search --name Pellory windowmove 0 0 windowsize 1000 800 windowfocus");
    ASSERT_TRUE(shows(700, 790, kBlue));  // out of reach of a last frame at the old size
    EXPECT_TRUE(Eventually([&] { return screen.ColorAt(250, 790) != kBlue; })) << "the play area stays upright";
    // The switch has grown to 167 pixels around (500, 200), so this point hits it. Its old place
    // began at y 173, so a click judged by the old size would miss.
    screen.Act("mousemove 560 140 click 1");
    ASSERT_TRUE(shows(560, 140, kRed));

    screen.Act("key F1");
    ASSERT_TRUE(Eventually([&] { return screen.ColorAt(300, 790) != kBlue; }));
    screen.Act("key F1");
    ASSERT_TRUE(shows(300, 790, kBlue));

    EXPECT_EQ(game.Terminate(), 0) << game.Errors();
}

}  // namespace
