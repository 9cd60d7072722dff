/*
 * Compares by straight-line distance, not per component; a distance equal to the tolerance passes,
 * a NaN fails, and a failure prints both vectors.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/math/math.h"

inline testing::AssertionResult IsNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 0.001f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}
