#pragma once

#include <functional>
#include <stop_token>
#include <utility>

#include "engine/core/ref.h"

/// The run's worker pool. Work may block. Its token is stopped when the task is cancelled or the run ends, and the run
/// waits for it before the scene is destroyed, so long work must heed the token. Delays are in real time.
namespace engine::Tasks {

using Work = std::function<void(std::stop_token)>;

/// From any thread. `request_stop()` on the result cancels: work that has not begun never does. An exception that
/// leaves the work is logged.
std::stop_source Run(Work work, double delaySeconds = 0);

/// From any thread: calls it on the main thread at the start of a frame, unless the owner or the run is gone by then.
void PostToMain(Handle owner, std::function<void()> completion);

/// From the main thread: runs the work, then hands its result to `done` as PostToMain does, unless cancelled.
template <class Producer, class Done>
std::stop_source RunThen(const Tracked* owner, Producer work, Done done, double delaySeconds = 0) {
    auto both = [owner = owner->GetHandle(), work = std::move(work),
                 done = std::move(done)](std::stop_token stop) mutable {
        PostToMain(owner, [stop, result = work(stop), done = std::move(done)]() mutable {
            if (!stop.stop_requested()) done(std::move(result));
        });
    };
    return Run(std::move(both), delaySeconds);
}

/// Blocks a worker. False when it was cut short by the token.
bool Sleep(std::stop_token stop, double seconds);

// For the Engine.

void RunCompletions();
/// Cancels all tasks, waits for those that have begun, and drops the completions.
void StopAll();

}  // namespace engine::Tasks
