#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/run_static.h"

namespace engine {

/// The running components of one kind, for the engine step that serves them. A component joins in OnEnable and drops
/// out by itself when it stops running. The order is that of joining, so it is repeatable.
template <class T>
class RunningSet {
public:
    /// A component keeps one of these as a member.
    class Membership {
    public:
        void Join(T& component) {
            if (!listed) RunSingleton<RunningSet>().Add({&component, this});
            listed = true;
        }

    private:
        friend RunningSet;
        bool listed = false;
    };

    /// The visitor may create, hide and destroy members, but must not start another walk of this set.
    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        RunningSet& set = RunSingleton<RunningSet>();
        set.DropStopped();
        struct Walk {
            bool& isWalking;
            ~Walk() { isWalking = false; }
        } walk{set.isWalking = true};
        std::vector<Entry>& all = set.entries;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (T* component = all[i].component.Get(); component && component->IsRunning()) visit(*component);
        }
    }

    /// Room for this many members, so that as many joining later ask nothing of the heap. The count is of those that
    /// may run at once, such as all of the kind in the scene once a level is built.
    static void MakeRoom(std::size_t count) { RunSingleton<RunningSet>().entries.reserve(count); }

    /// How many it holds, those that stopped and are not let go of yet included.
    static std::size_t Listed() { return RunSingleton<RunningSet>().entries.size(); }

private:
    struct Entry {
        Ref<T> component;
        Membership* membership;
    };

    static constexpr std::size_t kLeastSizeToTidy = 256;

    void Add(Entry entry) {
        // A set that no step walks, such as the renderers of a run without a screen, must still let go of the stopped.
        if (entries.size() >= sizeToTidy && !isWalking) {
            DropStopped();
            sizeToTidy = std::max(kLeastSizeToTidy, 2 * entries.size());
        }
        entries.push_back(entry);
    }

    void DropStopped() {
        std::erase_if(entries, [](const Entry& entry) {
            if (!entry.component) return true;
            entry.membership->listed = entry.component->IsRunning();
            return !entry.membership->listed;
        });
    }

    std::vector<Entry> entries;
    std::size_t sizeToTidy = kLeastSizeToTidy;
    bool isWalking = false;
};

}  // namespace engine
