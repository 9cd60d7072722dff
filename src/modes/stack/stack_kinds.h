#pragma once

#include "engine/describe/enum.h"

// What tells the twins apart. The templates of this folder take one of the two as their `Kind`. The numbers of the
// states, shapes and colours are stored, so members are only ever added at the end.

struct CakeKind {
    ENGINE_MEMBER_ENUM(UpgradeType, state1, state2, state3, state4, state5, state6, state7, state8);
    ENGINE_MEMBER_ENUM(ShapeType, defaultShape, heart, square, star);
    ENGINE_MEMBER_ENUM(ColorType, blue, pink, rainbow, yellow, green, defaultColor);
    ENGINE_MEMBER_ENUM(UpgraderType, type, shape, color);
};

struct RingKind {
    ENGINE_MEMBER_ENUM(UpgradeType, state1, state2, state3);
    ENGINE_MEMBER_ENUM(ShapeType, defaultShape, heart, O, V);
    ENGINE_MEMBER_ENUM(ColorType, defaultColor, blue, pink, rainbow, yellow, green);
    ENGINE_MEMBER_ENUM(UpgraderType, type, shape, color, shiny);
};
