#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
void ResetAtEndOfRun(void* value, void (*reset)(void*));
void ResetRunStatics();
}  // namespace detail

/// A static that belongs to the run: made on first use, and made afresh for each new Engine. Main thread only.
///
///     static inline engine::RunStatic<int> TargetFrameRate{60};
///     static inline engine::RunStatic<engine::Event<>> KeyCountIncreased;
template <class T>
class RunStatic {
public:
    RunStatic() = default;
    explicit RunStatic(T start) : initial(std::move(start)) {}
    RunStatic(const RunStatic&) = delete;

    T& operator*() { return value ? *value : Start(); }
    T* operator->() { return &**this; }
    RunStatic& operator=(T newValue) {
        **this = std::move(newValue);
        return *this;
    }

private:
    T& Start() {
        if constexpr (std::is_copy_constructible_v<T>) {
            if (initial) value.emplace(*initial);
        }
        if (!value) value.emplace();
        detail::ResetAtEndOfRun(this, [](void* self) { static_cast<RunStatic*>(self)->value.reset(); });
        return *value;
    }

    std::optional<T> initial;
    std::optional<T> value;
};

/// The run's one T, for the engine's own systems. Unlike RunStatic it never copies a T.
template <class T>
T& RunSingleton() {
    static std::optional<T> instance;
    if (!instance) {
        instance.emplace();
        detail::ResetAtEndOfRun(&instance, [](void* self) { static_cast<std::optional<T>*>(self)->reset(); });
    }
    return *instance;
}

}  // namespace engine
