#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/storage/preferences.h"

/// The sum, stopped at the limits of an int.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

/// A stored count or index. Whatever the file says, it is not negative and one can be added to it.
inline int StoredCount(std::string_view key, int fallback = 0) {
    return std::clamp(engine::Preferences::GetInt(key, fallback), 0, std::numeric_limits<int>::max() - 1);
}
