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

/// A stored count or index. Whatever the file says, it is not negative and one can be added to it; a negative one
/// is reported once.
inline int StoredCount(std::string_view key, int fallback = 0) {
    const int stored = engine::Preferences::GetInt(key, fallback);
    if (stored < 0) engine::Preferences::ReportUnusable(key, "is a negative count");
    return std::clamp(stored, 0, std::numeric_limits<int>::max() - 1);
}
