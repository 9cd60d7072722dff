#pragma once

#include "engine/shapes/shape_fields.h"
#include "engine/shapes/surface.h"

namespace engine::shapes {

/// Builds the shape whose kind one of the keys names, in white about its own origin.
Surface BuildShape(ShapeFields& fields, const Fineness& fineness);

}  // namespace engine::shapes
