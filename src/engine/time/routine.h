#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/block_pool.h"

namespace engine {

/// What a routine can `co_await`. Every wait lasts at least until the next frame, or the next end of a frame.
struct Wait {
    enum class Kind { GameTime, UnscaledTime, Frames, EndOfFrame };

    Kind kind = Kind::Frames;
    double amount = 1;
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait UnscaledSeconds(float seconds) {
    return {Wait::Kind::UnscaledTime, seconds};
}
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
inline Wait NextFrame() {
    return Frames(1);
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A timed routine, to be given to Component::StartRoutine. It stops for good when its owner's object is hidden or
/// destroyed. Write it as a member function that takes its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // A running frame may start many routines: their frames come from the block pool.
        static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { block_pool::Free(frame, size); }

        Wait wait;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class RoutineScheduler;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine started) : coroutine(started) {}

    Coroutine coroutine;
};

/// Names a started routine. It is harmless to keep or to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t started) : id(started) {}

    std::uint64_t id = 0;
};

}  // namespace engine
