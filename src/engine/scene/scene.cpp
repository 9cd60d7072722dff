/*
 * Answers questions about the running scene from the current SceneGraph and ProjectSettings, and
 * passes changes on to the graph, keeping no state of its own.
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include "engine/content/project.h"
#include "engine/scene/scene_graph.h"

namespace engine::Scene {
namespace {

int CountAll(std::span<Object* const> objects) {
    int count = 0;
    for (const Object* object : objects) count += 1 + CountAll(object->Children());
    return count;
}

}  // namespace

std::span<Object* const> Roots() {
    return SceneGraph::Current().Roots();
}

Object* FindObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Object* root : Roots()) {
        // Only the first root of that name is searched: for "a/b/c" it is asked for "b/c", and a
        // null from it ends the search.
        if (root->Name() != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

void MakeRoomForHooks() {
    SceneGraph::Current().MakeRoomForHooks();
}

int ObjectCount() {
    return CountAll(Roots());
}

void Load(int index) {
    if (index < 0 || index >= std::ssize(ProjectSettings::Current().scenes)) {
        throw std::out_of_range(fmt::format("the project has no scene {}", index));
    }
    // Only noted here, so a second call before the note is used replaces the first.
    SceneGraph::Current().sceneToLoad = index;
}

void KeepAcrossLoads(Object& object) {
    SceneGraph::Current().KeepAcrossLoads(object);
}

int LayerNamed(std::string_view name) {
    const auto& layers = ProjectSettings::Current().layers;
    const auto found = layers.find(name);
    return found == layers.end() ? -1 : found->second;
}

}  // namespace engine::Scene
