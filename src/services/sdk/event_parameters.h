#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

/// The named values of an analytics event, in order.
using EventValue = std::variant<std::int64_t, double, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

}  // namespace services
