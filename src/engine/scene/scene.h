#pragma once

#include "engine/scene/object.h"

/// The objects of the running scene as a whole.
namespace engine::Scene {

/// Valid until the roots change.
std::span<Object* const> Roots();

/// The first among the active objects, depth first; null when there is none. It walks the whole scene.
template <class T>
T* Find() {
    for (Object* root : Roots()) {
        if (T* found = root->IsActive() ? root->FindBelow<T>() : nullptr) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAll(Hidden hidden = Hidden::Skip) {
    std::vector<Ref<T>> all;
    for (Object* root : Roots()) {
        if (hidden == Hidden::Skip && !root->IsActive()) continue;
        const std::vector<Ref<T>> found = root->AllBelow<T>(hidden);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// Gives the lists of components whose per-frame hooks run room for every component in the scene that has one, hidden
/// ones included, so that showing them mid-run asks nothing of the heap. Called once a level is built.
void MakeRoomForHooks();

/// How many components of the type the scene holds, hidden ones included.
template <class T>
std::size_t CountAll() {
    std::size_t count = 0;
    for (const Object* root : Roots()) root->ForEachBelow<T>(Hidden::Include, [&](const T& /*found*/) { ++count; });
    return count;
}

/// By its path from a root, hidden objects included; null when there is none.
Object* FindObject(std::string_view path);
int ObjectCount();

/// Replaces the scene by the project's scene of this index, at the end of the frame.
void Load(int index);
/// Makes the object a root that scene loads leave alone.
void KeepAcrossLoads(Object& object);

/// The number that the project gives a layer's name; -1 for an unknown name.
int LayerNamed(std::string_view name);

}  // namespace engine::Scene
