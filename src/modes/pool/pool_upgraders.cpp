/*
 * Lists `colorType` as the described field of the water's dye.
 */
#include "modes/pool/pool_upgraders.h"

#include "engine/describe/fields.h"

void PoolColorUpgrader::Describe(engine::Fields<PoolColorUpgrader>& fields) {
    ENGINE_FIELDS(fields, colorType);
}
