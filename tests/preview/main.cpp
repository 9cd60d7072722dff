// A designer's tool: draws any template to a PNG. docs/preview.md describes it.
#include <fmt/format.h>

#include "app/command_line.h"
#include "app/register_types.h"
#include "app/run.h"
#include "desktop/offscreen_display.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/describe/registry.h"
#include "engine/host/stepped_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "marketing/core/register_types.h"
#include "tests/preview/viewpoint.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Object;

// Game time moves on in steps of this many seconds, so the default wait of 0.1 s before the first
// picture is 6 frames.
constexpr float kFrame = 1.0f / 60;
constexpr int kMostPictures = 64;
constexpr float kLongestWait = 600;

struct Options {
    void AddFlags(app::CommandLine& commandLine);
    // Time and turning share one series of pictures, so the larger count wins. With --frames 8
    // --turntable 4 there are 8 pictures, 90 degrees apart, which go round twice while time
    // passes.
    int Pictures() const { return std::max(frames, turntable); }

    std::string subject;
    std::string out = "preview.png";
    std::string content;
    glm::ivec2 size;
    Viewpoint::Options view;
    float seconds = 0.1f;
    int frames = 1;
    float every = 0.15f;
    int turntable = 1;
    std::vector<std::string> triggers, floats, shown, hidden;
    bool stats = false;
};

void Options::AddFlags(app::CommandLine& commandLine) {
    commandLine.Add("subject", subject, "A template's path, a file, or JSON");
    commandLine.Add("--out", out, "The PNG to write");
    commandLine.Add("--content", content, "The content folder");
    commandLine.Add("--size", size, "Of each picture");
    commandLine.Add("--from", view.from, "Where the camera stands");
    commandLine.Add("--at", view.at, "What it looks at");
    // The default of 0 lies outside the range given here, so it can stand for no choice and leave
    // the angle to Viewpoint.
    commandLine.Add("--fov", view.fieldOfView, "Its vertical field of view", 1, 170);
    commandLine.Add("--yaw", view.yaw, "Without --from: 0 looks along +z, 180 at a character's face", -360, 360);
    commandLine.Add("--pitch", view.pitch, "Without --from: how far it looks down", -89, 89);
    commandLine.Add("--seconds", seconds, "Game time before the first picture", 0, kLongestWait);
    commandLine.Add("--frames", frames, "Pictures over time", 1, kMostPictures);
    commandLine.Add("--every", every, "Game time between those", 0, kLongestWait);
    commandLine.Add("--turntable", turntable, "Pictures from all round", 1, kMostPictures);
    commandLine.Add("--trigger", triggers, "Sets a trigger or bool of every animator");
    commandLine.Add("--float", floats, "NAME=VALUE for every animator");
    commandLine.Add("--show", shown, "Shows an object: its path, or a name at any depth");
    commandLine.Add("--hide", hidden, "Hides one");
    commandLine.Add("--stats", stats, "Prints triangles and draw calls");
}

/// Without the load-time hooks, which would start the game's services around the subject.
void RegisterTypesAlone(engine::Registry& registry) {
    // RegisterTypes fills a scratch registry, and just the types are handed on from it, so
    // whatever else it registered stays behind.
    engine::Registry all;
    app::RegisterTypes(all);
    for (const engine::TypeInfo* type : all.Types()) registry.Add(*type);
    Vornic::MarketingSDK::Core::RegisterDummyPlatforms(registry);
}

// The order of the tests settles ambiguous input: a brace anywhere means JSON, so a path that
// contains one is not looked up, and a file on disk wins over a template of the same path.
engine::Template<Object> ReadSubject(const std::string& subject) {
    if (subject.find('{') != subject.npos) return engine::Content::ParseTemplate(subject);
    if (std::filesystem::is_regular_file(subject)) return engine::Content::ParseTemplate(ReadWholeFile(subject));
    if (const auto found = engine::Content::FindTemplate(subject)) return found;
    throw app::UsageError(fmt::format("\"{}\" is neither a template nor a file", subject));
}

/// A piece of a screen is put on a canvas.
Object& Place(const engine::Template<Object>& subject) {
    // Hidden parts count too, because Pose may show them after the choice of a canvas has been
    // made.
    const bool needsCanvas = subject->FindBelow<engine::Graphic>(engine::Hidden::Include) &&
                             !subject->FindBelow<engine::Canvas>(engine::Hidden::Include);
    Object* canvas = needsCanvas ? &engine::Content::ParseTemplate(R"({"Canvas": {}})").Instantiate() : nullptr;
    Object& copy = subject.Instantiate({.parent = canvas});
    copy.Show();
    return copy;
}

// An exact path wins over a part of that name deeper down.
Object& PartOf(Object& root, const std::string& path) {
    if (Object* child = root.FindChild(path)) return *child;
    if (Object* named = root.FindNamed(path)) return *named;
    throw app::UsageError(fmt::format("The subject has no \"{}\"", path));
}

// Hiding comes before showing, so an object given to both flags ends up shown. Each trigger and
// float goes to every animator below the root.
void Pose(Object& root, const Options& options) {
    for (const std::string& path : options.hidden) PartOf(root, path).Hide();
    for (const std::string& path : options.shown) PartOf(root, path).Show();
    for (const engine::Ref<engine::Animator>& animator : root.AllBelow<engine::Animator>()) {
        for (const std::string& trigger : options.triggers) animator->SetTrigger(trigger);
        for (const std::string& setting : options.floats) {
            // The first equals sign divides the setting: in "Speed=1.5" it is at index 5, so the
            // name is "Speed" and the number is read from index 6.
            const std::size_t equals = setting.find('=');
            if (equals == setting.npos) throw app::UsageError(fmt::format("--float: \"{}\" has no value", setting));
            animator->SetFloat(setting.substr(0, equals), std::strtof(setting.c_str() + equals + 1, nullptr));
        }
    }
}

/// Pictures in rows, from the top left.
class ContactSheet {
public:
    // Up to four pictures make one row; beyond that the sheet grows roughly square. Ten pictures
    // give max(4, 4) = 4 columns and (10 + 3) / 4 = 3 rows; twenty give 5 by 4. A cell includes
    // its gap, and the last gap is taken off, so ten pictures of 400 by 400 need 1612 by 1208
    // pixels.
    ContactSheet(int count, glm::ivec2 pictureSize)
        : cell(pictureSize + kGap),
          columns(count <= kColumns ? count : std::max(kColumns, engine::CeilToInt(std::sqrt(count)))),
          sheet(cell * glm::ivec2(columns, (count + columns - 1) / columns) - kGap, desktop::Picture::Pixel(255)) {}

    // Heights count up from the bottom, so the first row gets the largest y. On that sheet of ten,
    // index 5 is column 1 of row 1 and lands at x = 404, y = 1208 + 4 - 2 * 404 = 404.
    void Put(int index, const desktop::Picture& picture) {
        sheet.Paste(picture, {index % columns * cell.x, sheet.Size().y + kGap - (index / columns + 1) * cell.y});
    }
    void Save(const std::string& file) const { sheet.SavePng(file); }

private:
    static constexpr int kColumns = 4;
    static constexpr int kGap = 4;

    // The constructor computes columns and sheet from the members before them, so this order of
    // declaration matters.
    glm::ivec2 cell;
    int columns;
    desktop::Picture sheet;
};

void Preview(const Options& options) {
    // The folder, the host and the display are declared before the engine that uses them, so they
    // are destroyed after it.
    const TempFolder data;
    engine::SteppedHost host;
    if (options.size.x > 0) host.screenSize = options.size;
    desktop::OffscreenDisplay display;
    engine::Engine run(host.AsHost(&display), {.contentFolders = {app::FindContentFolder(options.content)},
                                               .dataFolder = data.Path(),
                                               .registerTypes = RegisterTypesAlone});
    run.Start(std::nullopt);
    const auto wait = [&](float seconds) {
        // At least one frame runs even for a wait of 0 seconds.
        for (int frame = 0; frame < std::max(1, engine::RoundToInt(seconds / kFrame)); ++frame) {
            host.Advance(kFrame);
            run.RunFrame();
        }
    };

    // The subject is placed before the Viewpoint is made, because that looks for a main camera in
    // the scene. Posing comes before the wait, so that the animators have that time to react.
    const engine::Ref<Object> root = &Place(ReadSubject(options.subject));
    Viewpoint viewpoint(options.view);
    Pose(*root, options);
    wait(options.seconds);
    // A model without a given size gets square pictures, smaller when several share the sheet.
    // This is settled before Frame(), which fits the subject to the camera's aspect.
    if (viewpoint.FramesAModel() && options.size.x == 0)
        host.screenSize = engine::Vec2(options.Pictures() > 1 ? 400 : 720);
    viewpoint.Frame();

    ContactSheet sheet(options.Pictures(), host.screenSize);
    for (int i = 0; i < options.Pictures(); ++i) {
        if (i > 0 && options.frames > 1) wait(options.every);
        // With a turntable of 1, each step is a full turn, so pictures over time all keep the same
        // view.
        viewpoint.Orbit(360.0f * i / options.turntable);
        sheet.Put(i, display.Capture());
        if (options.stats)
            fmt::print("{} triangles, {} draw calls\n", display.Stats().triangles, display.Stats().drawCalls);
    }
    sheet.Save(options.out);
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram([&] {
        Options options;
        app::CommandLine commandLine("Draws a template to a PNG, without a window.");
        options.AddFlags(commandLine);
        if (commandLine.Parse(argc, argv)) Preview(options);
        return EXIT_SUCCESS;
    });
}
