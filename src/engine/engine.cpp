/*
 * Carries one run from construction to teardown and fixes the order in which the subsystems
 * advance. Construction resets the run's statics, then registers types and finds content; Start
 * opens the preferences and loads the first scene; RunFrame then advances everything once. The
 * current host and options are published through two file-level pointers, which also serve to
 * refuse a second engine. A scene change is left as a request in the scene graph and carried out
 * at fixed points, in Start and near the end of a frame.
 */
#include "engine/engine.h"

#include <fmt/core.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/animation/animator.h"
#include "engine/camera/camera_rig.h"
#include "engine/content/content.h"
#include "engine/content/library.h"
#include "engine/content/project.h"
#include "engine/core/random.h"
#include "engine/describe/registry.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/register_types.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/spline/spline_mesh.h"
#include "engine/storage/preference_store.h"
#include "engine/tasks/tasks.h"
#include "engine/time/frame_clock.h"
#include "engine/time/routine_scheduler.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

// Not run statics: other threads read them, and they are set before any of those starts.
const Host* runHost = nullptr;
const EngineOptions* runOptions = nullptr;

RunStatic<int> frameRateCap{0};

/// Levels are destroyed and built whole. Left to itself the allocator hands the freed memory back to the system, and
/// the next level pays a page fault for every page of it.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Up to 64 MB may lie free at the top of the heap before it is trimmed. Requests below 16 MB
    // come from the heap, not from mappings of their own, which would go back to the system as
    // soon as they are freed.
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
    mallopt(M_MXFAST, 0);  // Small blocks are joined as they are freed, while they are still in the cache.
#endif
}

Template<Object> SceneTemplate(int index) {
    const std::string& path = ProjectSettings::Current().scenes[index];
    const Template<Object> root = Content::FindTemplate(path);
    if (!root) throw ContentError(fmt::format("project.json: there is no scene \"{}\"", path));
    return root;
}

void LoadRequestedScene() {
    SceneGraph& scene = SceneGraph::Current();
    // The request is cleared before the scene is built, so one made during the build is kept for
    // the next call, and a scene that fails to load is not tried again.
    const std::optional<int> index = std::exchange(scene.sceneToLoad, std::nullopt);
    if (index) scene.Replace(SceneGraph::CopyTree(*SceneTemplate(*index)));
}

}  // namespace

Engine::Engine(const Host& runsOn, EngineOptions engineOptions) : host(runsOn), options(std::move(engineOptions)) {
    // Checked before anything is reset, so a refused second engine leaves the running one
    // untouched.
    if (runHost) throw std::logic_error("there is another engine already");
    KeepFreedMemory();
    detail::ResetRunStatics();
    runHost = &host;
    runOptions = &options;
    try {
        Random() = RandomGenerator(options.seed);
        // The engine's types go in before the game's, and among types that share a short name the
        // registry prefers the earlier.
        RegisterTypes(RunRegistry());
        if (options.registerTypes) options.registerTypes(RunRegistry());
        content::Catalog& catalog = content::Library::Current().catalog;
        for (const std::filesystem::path& folder : options.contentFolders) catalog.AddFolder(folder);
        for (const std::filesystem::path& file : options.settingsFiles) catalog.ApplySettings(file);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the run is ended here;
        // otherwise runHost would stay set and block every later engine.
        EndRun();
        throw;
    }
}

Engine::~Engine() {
    Quit();
    EndRun();
}

// The host and options pointers are cleared last, so that code run by the destruction of tasks and
// scene can still call RunHost and DataFolder, which throw once these are null. The statics are
// reset only after the scene and the store have been used.
void Engine::EndRun() {
    Tasks::StopAll();
    SceneGraph::Current().Clear();
    Tasks::StopAll();  // again, for what the destruction began
    RunSingleton<PreferenceStore>().Close();
    detail::ResetRunStatics();
    runHost = nullptr;
    runOptions = nullptr;
}

void Engine::Start(std::optional<int> sceneIndex) {
    if (sceneIndex) {
        Scene::Load(*sceneIndex);
        SceneTemplate(*sceneIndex);  // read first, so that a fault in it leaves the data folder alone
    }
    RunSingleton<PreferenceStore>().Open(options.dataFolder);
    started = true;
    RunRegistry().RunLoadHooks(LoadMoment::Earliest);
    RunRegistry().RunLoadHooks(LoadMoment::BeforeFirstScene);
    LoadRequestedScene();
    RunRegistry().RunLoadHooks(LoadMoment::AfterFirstScene);
    // The clock is read after the scene has loaded, so the starting time does not lie before a
    // long load.
    FrameClock::Start(host.clock.Seconds());
}

void Engine::ReadScene(int sceneIndex) {
    SceneTemplate(sceneIndex);
}

// The order is a contract between subsystems. Time and input come first, then physics, then the
// frame hooks, routines, tweens and animators that move things. The after-frame hooks and the
// cameras follow, so they see the positions of this frame, and meshes and canvases are brought up
// to date just before drawing.
void Engine::RunFrame() {
    SceneGraph& scene = SceneGraph::Current();
    RoutineScheduler& routines = RoutineScheduler::Current();
    FrameClock::BeginFrame(host.clock.Seconds());

    Input::Begin(host.input.NextFrame());
    DeliverPointerEvents();
    Tasks::RunCompletions();

    scene.RunFirstFrameHooks();

    StepPhysics();

    scene.RunFrameHooks();
    routines.ResumeDue();
    Tweens::Step();
    Animator::StepAll();

    scene.RunAfterFrameHooks();
    CameraRig::UpdateAll();
    ParticleSystem::StepAll();

    SplineMesh::BuildChanged();
    ArrangeCanvases();
    if (host.display) host.display->Draw();
    routines.ResumeAtEndOfFrame();
    // A scene asked for during the frame replaces the old one only here, after the hooks, drawing
    // and routines that still work on the old one.
    LoadRequestedScene();
    scene.DestroyPending();
    RunSingleton<PreferenceStore>().Commit();
}

// The clock decides how many steps are due, so a frame may run none, one or several.
void Engine::StepPhysics() {
    while (FrameClock::NextPhysicsStep()) Physics::Step();
}

void Engine::SetPaused(bool paused) {
    // The exchange returns the previous state, so repeating the current one tells the scene
    // nothing.
    if (std::exchange(isPaused, paused) == paused) return;
    SceneGraph::Current().Pause(paused);
    if (paused) RunSingleton<PreferenceStore>().Flush();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused) SceneGraph::Current().Focus(focused);
}

void Engine::Quit() {
    // Does nothing before Start, and lets the destructor follow an explicit Quit without telling
    // the components twice.
    if (!std::exchange(started, false)) return;
    SceneGraph::Current().Quit();
    RunSingleton<PreferenceStore>().Flush();
}

const Host& RunHost() {
    if (!runHost) throw std::logic_error("no engine is running");
    return *runHost;
}

const std::filesystem::path& Application::DataFolder() {
    if (!runOptions) throw std::logic_error("no engine is running");
    return runOptions->dataFolder;
}

int Application::FrameRateCap() {
    return *frameRateCap;
}

void Application::SetFrameRateCap(int framesPerSecond) {
    frameRateCap = framesPerSecond;
}

}  // namespace engine
