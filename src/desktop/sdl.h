#pragma once

#include <memory>
#include <string_view>

/// Makes SDL's results and failures those of C++.
namespace desktop::sdl {

/// Throws what failed, together with SDL's reason.
[[noreturn]] void Fail(std::string_view failure);

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Fails for null.
template <class T>
Owned<T> Own(T* made, void (*release)(T*), std::string_view failure) {
    if (!made) Fail(failure);
    return {made, release};
}

}  // namespace desktop::sdl
