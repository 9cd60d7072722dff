#pragma once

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
            if (!listed) RunSingleton<RunningSet>().entries.push_back({&component, this});
            listed = true;
        }

    private:
        friend RunningSet;
        bool listed = false;
    };

    /// The visitor may create, hide and destroy members, but must not start another walk of this set.
    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        std::vector<Entry>& all = RunSingleton<RunningSet>().entries;
        std::erase_if(all, [](const Entry& entry) {
            if (!entry.component) return true;
            entry.membership->listed = entry.component->IsRunning();
            return !entry.membership->listed;
        });
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (T* component = all[i].component.Get(); component && component->IsRunning()) visit(*component);
        }
    }

private:
    struct Entry {
        Ref<T> component;
        Membership* membership;
    };

    std::vector<Entry> entries;
};

}  // namespace engine
