/*
 * Runs work on background threads and brings completions back to the thread that calls
 * RunCompletions. Run queues a task under its due time; a worker takes the earliest one that is
 * due and performs it with the pool unlocked. Work can leave a completion in the mailbox through
 * PostToMain, to be called later if its owner handle still tests true.
 */
#include "engine/tasks/tasks.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine::Tasks {
namespace {

using SteadyClock = std::chrono::steady_clock;

SteadyClock::time_point After(double seconds) {
    constexpr double kLongestDelay = 1e9;
    // Negative delays become 0, and the upper bound keeps the conversion in range: 1e9 seconds are
    // 1e18 nanoseconds, which fit in 64 bits.
    const std::chrono::duration<double> delay(std::clamp(seconds, 0.0, kLongestDelay));
    return SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(delay);
}

/// Its tasks mostly wait for the network, so it adds a thread rather than let one wait for another.
class WorkerPool {
public:
    ~WorkerPool() { StopAll(); }

    std::stop_source Add(Work work, SteadyClock::time_point due) {
        std::stop_source stop;
        const std::lock_guard lock(mutex);
        // Work added while the pool stops is dropped, and its source comes back already stopped.
        if (isStopping) {
            stop.request_stop();
            return stop;
        }
        waiting.emplace(due, Task{std::move(work), stop});
        // With 2 tasks running on 2 workers, a new one makes 3 > 2 and starts a third thread.
        if (workers.size() < std::min(waiting.size() + running.size(), kMostWorkers)) {
            workers.emplace_back(&WorkerPool::Serve, this);
        }
        // The new task may be due before the one that the workers are waiting for.
        changed.notify_all();
        return stop;
    }

    void StopAll() {
        std::unique_lock lock(mutex);
        isStopping = true;
        // Copies share their stop state, and this list stays put while workers erase from
        // `running`.
        std::list<std::stop_source> begun = running;
        // Lives to the end of the function, so the dropped work is destroyed with the lock
        // released.
        const auto neverBegun = std::exchange(waiting, {});
        lock.unlock();

        changed.notify_all();
        for (std::stop_source& stop : begun) stop.request_stop();
        // Joined without the lock, which workers need in order to finish. A task must not call
        // StopAll, as its worker would join itself.
        for (std::thread& worker : workers) worker.join();

        lock.lock();
        workers.clear();
        isStopping = false;
        lock.unlock();
    }

private:
    struct Task {
        Work work;
        std::stop_source stop;
    };

    static constexpr std::size_t kMostWorkers = 32;

    void Serve() {
        std::unique_lock lock(mutex);
        while (!isStopping) {
            if (waiting.empty()) {
                changed.wait(lock);
            } else if (const SteadyClock::time_point due = waiting.begin()->first; due > SteadyClock::now()) {
                // Add or StopAll can end the wait early, so the loop looks at the queue afresh.
                changed.wait_until(lock, due);
            } else {
                Task task = std::move(waiting.extract(waiting.begin()).mapped());
                // A list iterator stays valid while other workers add and erase their own places.
                const auto place = running.insert(running.end(), task.stop);
                lock.unlock();
                Perform(std::move(task));
                lock.lock();
                running.erase(place);
            }
        }
    }

    // Taken by value, so that what the task holds is let go before the lock is taken again.
    static void Perform(Task task) {  // NOLINT(performance-unnecessary-value-param)
        try {
            // A task stopped while it waited is skipped when it comes due.
            if (!task.stop.stop_requested()) task.work(task.stop.get_token());
        } catch (const std::exception& error) {
            Log::Error("A background task failed: {}", error.what());
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::multimap<SteadyClock::time_point, Task> waiting;
    std::list<std::stop_source> running;
    std::vector<std::thread> workers;
    bool isStopping = false;
};

class Mailbox {
public:
    struct Completion {
        Handle owner;
        std::function<void()> call;
    };

    void Post(Completion completion) {
        const std::lock_guard lock(mutex);
        posted.push_back(std::move(completion));
    }

    std::vector<Completion> TakeAll() {
        const std::lock_guard lock(mutex);
        // Emptied in one go, so completions run unlocked; what they post waits for the next
        // RunCompletions.
        return std::exchange(posted, {});
    }

private:
    std::mutex mutex;
    std::vector<Completion> posted;
};

Mailbox mailbox;
// Declared after the mailbox and so destroyed first: its workers are joined while they can still
// post.
WorkerPool pool;

}  // namespace

std::stop_source Run(Work work, double delaySeconds) {
    return pool.Add(std::move(work), After(delaySeconds));
}

void PostToMain(Handle owner, std::function<void()> completion) {
    mailbox.Post({owner, std::move(completion)});
}

bool Sleep(std::stop_token stop, double seconds) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so the time or a stop request ends the wait. The mutex is there
    // because the wait needs one.
    std::condition_variable_any().wait_until(lock, stop, After(seconds), [] { return false; });
    return !stop.stop_requested();
}

void RunCompletions() {
    for (const Mailbox::Completion& completion : mailbox.TakeAll()) {
        if (completion.owner) Guarded(completion.owner.Target(), completion.call);
    }
}

void StopAll() {
    pool.StopAll();
    // After the join, so that what the last tasks posted is discarded too.
    mailbox.TakeAll();
}

}  // namespace engine::Tasks
