#pragma once

#include "engine/render/mesh.h"

namespace engine::shapes {

/// Merges a shape, or a list of them, into one mesh. docs/look.md gives the format.
void ReadMesh(Mesh& mesh, const ContentValue& value);

}  // namespace engine::shapes
