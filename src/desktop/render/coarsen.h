#pragma once

#include "engine/render/mesh.h"

namespace desktop {

/// A copy with fewer triangles, whose surface strays by no more than about `tolerance` local units. It keeps the slots,
/// colours and normals; it has no second shape, and a texture would be distorted on it.
engine::Mesh Coarsen(const engine::Mesh& mesh, float tolerance);

}  // namespace desktop
