#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace playtest {

/// The walker's way to a point of the idle platform, round whatever is solid now, as world points half a unit apart.
/// Throws when there is none.
std::vector<engine::Vec3> FindWay(const engine::Object& platform, const engine::Object& walker, engine::Vec3 to);

}  // namespace playtest
