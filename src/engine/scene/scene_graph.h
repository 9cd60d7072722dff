#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/contact.h"

namespace engine {

/// Owns the scene's objects and runs their components' hooks. For the engine's own use.
class SceneGraph {
public:
    static SceneGraph& Current();

    // Building, outside the scene: no hook runs.

    static std::unique_ptr<Object> NewTree(std::string name);
    static Object& NewChild(Object& parent, std::string name);
    static Component& NewComponent(Object& object, const TypeInfo& type);
    static std::unique_ptr<Object> CopyTree(const Object& original);

    /// Puts a tree into the scene, or under an object of a template, and creates its active components.
    Object& Insert(std::unique_ptr<Object> tree, const Placement& placement);
    /// Destroys all roots but the kept ones and inserts the children of this tree, all before any is created.
    void Replace(std::unique_ptr<Object> scene);
    void Clear();

    void Move(Object& object, Object* newParent);
    void SetSiblingIndex(Object& object, int index);
    void KeepAcrossLoads(Object& object);
    std::span<Object* const> Roots() const { return roots; }

    /// Brings the components at and below the object in line with the switches.
    void Refresh(Object& object);
    void Refresh(Component& component);

    void DestroyLater(Object& object) { doomed.emplace_back(object); }
    void Destroy(Object& object);
    void Destroy(Component& component);

    void RunFirstFrameHooks();
    void RunFrameHooks();
    void RunAfterFrameHooks();
    /// Gives the lists of frame and after-frame hooks room for every component in the scene that has the hook, hidden
    /// ones included, so that showing them later asks nothing of the heap.
    void MakeRoomForHooks();
    void DestroyPending();
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    static void Contact(Object& receiver, ContactPhase phase, Collider& other);
    static void Moved(Object& object);
    static void Watch(Object& object);

    enum Hook : std::uint8_t { FirstFrame = 1, Frame = 2, AfterFrame = 4 };

    std::optional<int> sceneToLoad;

private:
    /// The components that have one per-frame hook, by execution order and then in order of creation.
    struct HookList {
        struct Entry {
            int order = 0;
            std::uint64_t serial = 0;
            Ref<Component> component;

            bool operator<(const Entry& other) const {
                return order != other.order ? order < other.order : serial < other.serial;
            }
        };

        Hook hook;
        std::vector<Entry> entries;
        std::vector<Entry> arrivals;
    };

    std::vector<Object*>& SiblingsOf(Object& object) { return object.parent ? object.parent->children : roots; }
    static void SetInScene(Object& object);
    void UpdateActivity(Object& object, bool parentIsActive);
    void RefreshTouched(std::size_t first);
    void MarkDying(Object& object);
    static void RetireTree(Object& object);
    static void Dismiss(Component& component);

    void Enlist(Component& component);
    static void Enlist(HookList& list, Component& component);
    template <class Call>
    static void Run(HookList& list, Call call);
    template <class Call>
    void Broadcast(Call call);

    std::vector<Object*> roots;       ///< Owned.
    std::vector<Component*> touched;  ///< A stack: hooks start further changes while one is worked through.
    std::vector<Component*> sorting;  ///< Kept room for putting a batch of `touched` in order.
    std::uint64_t lastSerial = 0;
    HookList firstFrame{FirstFrame};
    HookList frame{Frame};
    HookList afterFrame{AfterFrame};

    std::vector<Ref<Object>> doomed;
    // Destroyed things keep their memory until the frame ends, as their own code may still be running.
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

}  // namespace engine
