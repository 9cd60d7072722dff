#pragma once

#include "engine/scene/component.h"

/// Something on the road that changes the pool that passes through it.
class PoolUpgraderBase : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(UpgraderType, color);

    UpgraderType upgraderType = UpgraderType::color;
};

/// Dyes the pool's water.
class PoolColorUpgrader : public PoolUpgraderBase {
public:
    ENGINE_MEMBER_ENUM(ColorType, green, orange, pink, purple);

    static void Describe(engine::Fields<PoolColorUpgrader>& fields);

    ColorType colorType = ColorType::green;
};
