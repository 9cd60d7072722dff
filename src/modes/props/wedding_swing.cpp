/*
 * Lists the swing trigger's described fields: its state, seat and moving part.
 */
#include "modes/props/wedding_swing.h"

#include "engine/describe/fields.h"

void WeddingSwing::Describe(engine::Fields<WeddingSwing>& fields) {
    ENGINE_FIELDS(fields, collisionState, girlSitTransform, swingParent);
}
