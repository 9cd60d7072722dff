#pragma once

#include <string_view>

/// What the build says of the application.
namespace engine::Product {

std::string_view Name();
/// As "major.minor.patch".
std::string_view Version();

}  // namespace engine::Product
