#pragma once

#include "engine/describe/forward.h"
#include "engine/math/math.h"

namespace engine {

class Mesh;
class SplinePath;

/// The part of a path that a road covers.
struct RoadStretch {
    float from = 0;  ///< Distances along the path.
    float to = 0;
    Vec2 offset;  ///< To the right of the path and above it.

    bool operator==(const RoadStretch&) const = default;
};

/// Bends copies of a piece, modelled along z, over a path. A piece whose vertices all lie on its two ends is stretched
/// as far as the path runs straight; any other is repeated at about its own length. Texture v counts piece lengths.
/// Equal requests share one mesh. Null when the piece or the stretch has no length.
Asset<Mesh> BuildRoad(const Mesh& piece, const SplinePath& path, const RoadStretch& stretch);

}  // namespace engine
