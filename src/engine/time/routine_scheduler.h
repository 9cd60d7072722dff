#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Component;

/// Keeps the run's routines and resumes them, in the order they were started. For the engine's own use.
class RoutineScheduler {
public:
    static RoutineScheduler& Current();

    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(std::uint64_t id);
    void Stop(std::uint64_t id);

    void ResumeDue() { ResumeAll(false); }
    void ResumeAtEndOfFrame() { ResumeAll(true); }

private:
    struct Entry {
        bool IsLive() const;
        bool IsDue(bool atEndOfFrame) const;

        std::uint64_t id;
        Routine routine;
        Ref<Component> owner;
        std::uint32_t epoch;
        bool stopped = false;
        std::int64_t firstFrame = 0;  ///< The earliest frame that may resume it.
        double dueTime = 0;
    };

    Entry* Find(std::uint64_t id);
    void ResumeAll(bool atEndOfFrame);
    void Resume(std::size_t index);

    std::vector<Entry> entries;  ///< Ended ones are only removed between passes, as one may have stopped itself.
};

}  // namespace engine
