/*
 * Exposes a fork's branch splines and camera target as described fields.
 */
#include "game/runner/stage/junction_data.h"

#include "engine/describe/fields.h"
#include "engine/spline/spline.h"

void JunctionData::Describe(engine::Fields<JunctionData>& fields) {
    ENGINE_FIELDS(fields, junctions, camTarget);
}
