#pragma once

#include <limits>
#include <vector>

#include "engine/scene/template.h"

namespace engine {

/// Copies of one template made hidden ahead of time, while a level is built, so that a running frame that needs one
/// copies nothing. A taken copy is placed and shown as a new copy would be; when none is left, a new one is made.
template <class T>
class SpareCopies {
public:
    /// Makes copies until `count` wait hidden under `holder`, and forgets those that are gone.
    void Fill(const Template<T>& original, Object& holder, std::size_t count) {
        std::erase_if(spares, [](const Ref<T>& spare) { return !spare; });
        spares.reserve(count);
        while (spares.size() < count) spares.emplace_back(original.Instantiate({.parent = &holder, .shown = false}));
    }

    /// As `original.Instantiate(placement)` gives.
    T& Take(const Template<T>& original, const Placement& placement) {
        while (!spares.empty()) {
            const Ref<T> spare = spares.back();
            spares.pop_back();
            if (!spare) continue;
            Object& object = spare->Owner();
            // Last among its siblings, as a new copy would be, and with the original's own place under its parent.
            if (object.Parent() == placement.parent) {
                object.SetSiblingIndex(std::numeric_limits<int>::max());
            } else {
                object.SetParent(placement.parent, Keep::Local);
            }
            if (placement.position) object.SetPosition(*placement.position);
            if (placement.rotation) object.SetRotation(*placement.rotation);
            object.SetActive(placement.shown && original->Owner().IsActiveSelf());
            return *spare;
        }
        return original.Instantiate(placement);
    }

    std::size_t Count() const { return spares.size(); }

    /// Calls `visit(T&)` for each copy that waits, to ready it further while the level is built.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Ref<T>& spare : spares) {
            if (spare) visit(*spare);
        }
    }

private:
    std::vector<Ref<T>> spares;
};

}  // namespace engine
