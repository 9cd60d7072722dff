#pragma once

#include <string_view>

/// What the build says of the application.
namespace engine::Product {

std::string_view Name();
/// The package name.
std::string_view Id();
/// As "major.minor.patch".
std::string_view Version();

}  // namespace engine::Product
