/*
 * Runs coroutines in steps on behalf of components. Start stores a routine and runs it at once up
 * to its first wait; ResumeAll then goes over the list in each pass and resumes what is live and
 * due, and Resume notes the next wait. Handles carry only an id, which is looked up again on each
 * use.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/run_static.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// A wait given as a float is a hair longer than the frames that add up to it.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

bool RoutineHandle::IsRunning() const {
    return RoutineScheduler::Current().IsRunning(id);
}

void RoutineHandle::Stop() const {
    RoutineScheduler::Current().Stop(id);
}

RoutineScheduler& RoutineScheduler::Current() {
    return RunSingleton<RoutineScheduler>();
}

bool RoutineScheduler::Entry::IsLive() const {
    // Raising the owner's routineEpoch ends all routines it started before, without a search
    // through the list.
    return !stopped && owner && owner->routineEpoch == epoch;
}

bool RoutineScheduler::Entry::IsDue(bool atEndOfFrame) const {
    const Wait::Kind kind = routine.coroutine.promise().wait.kind;
    // An end-of-frame wait skips the frame check below, so it can end in the very frame it began.
    if (atEndOfFrame || kind == Wait::Kind::EndOfFrame) return atEndOfFrame && kind == Wait::Kind::EndOfFrame;
    if (Time::FrameCount() < firstFrame) return false;
    if (kind == Wait::Kind::Frames) return true;
    // Seconds(0.1f) is 0.1000000015 as a double, so five frames of 0.02 would miss it without the
    // tolerance.
    return (kind == Wait::Kind::GameTime ? Time::PreciseNow() : Time::PreciseUnscaledNow()) + kTimeTolerance >= dueTime;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    static std::uint64_t lastId = 0;
    const std::uint64_t id = ++lastId;
    // Ids only grow and entries are only appended, which keeps the list sorted for the binary
    // search in Find. Id 0 is never given out, so an empty handle matches nothing.
    entries.push_back({id, std::move(routine), owner, owner.routineEpoch});
    Resume(entries.size() - 1);
    return RoutineHandle(id);
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    return found != entries.end() && found->id == id ? &*found : nullptr;
}

bool RoutineScheduler::IsRunning(std::uint64_t id) {
    const Entry* entry = Find(id);
    return entry && entry->IsLive();
}

void RoutineScheduler::Stop(std::uint64_t id) {
    if (Entry* entry = Find(id)) entry->stopped = true;
}

void RoutineScheduler::ResumeAll(bool atEndOfFrame) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.IsLive(); });
    // The count is fixed beforehand: a routine started during the pass has already run to its
    // first wait and must not be resumed again in it.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i].IsLive() && entries[i].IsDue(atEndOfFrame)) Resume(i);
    }
}

void RoutineScheduler::Resume(std::size_t index) {
    const Component& owner = *entries[index].owner;
    // Copied out, since a Start inside the routine can reallocate the list.
    const Routine::Coroutine coroutine = entries[index].routine.coroutine;
    coroutine.resume();

    Entry& entry = entries[index];  // the list may have grown meanwhile
    const Routine::promise_type& promise = coroutine.promise();
    if (promise.error) Guarded(&owner, [&] { std::rethrow_exception(promise.error); });
    // Or-ed, so that a Stop made while it ran is kept. A routine that threw is done as well.
    entry.stopped |= coroutine.done();

    const Wait wait = promise.wait;
    // Frames(3) awaited in frame 10 resumes in frame 13; Frames(0) still waits for frame 11.
    entry.firstFrame =
        Time::FrameCount() + (wait.kind == Wait::Kind::Frames ? std::max(1, static_cast<int>(wait.amount)) : 1);
    entry.dueTime = (wait.kind == Wait::Kind::GameTime ? Time::PreciseNow() : Time::PreciseUnscaledNow()) + wait.amount;
}

}  // namespace engine
