#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace playtest {

/// The way between two points of the idle platform, round whatever is solid now, as world points half a unit apart.
/// Throws when there is none.
std::vector<engine::Vec3> FindWay(const engine::Object& platform, engine::Vec3 from, engine::Vec3 to);

}  // namespace playtest
