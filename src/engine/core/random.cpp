/*
 * Advances a 64-bit state by a fixed step and mixes it into 32-bit numbers, from which the floats,
 * whole numbers and directions are derived.
 */
#include "engine/core/random.h"

#include "engine/core/run_static.h"

namespace engine {

std::uint32_t RandomGenerator::Next() {
    // SplitMix64.
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomGenerator::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 significant bits, so the largest result, 0xFFFFFF / 2^24, stays below 1
    // instead of rounding up to it.
    return static_cast<float>(Next() >> (32 - kFloatBits)) / (1 << kFloatBits);
}

int RandomGenerator::Range(int first, int end) {
    if (end <= first) return first;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - first);
    // Scales 32 random bits to the span: for 0 to 10, 0x80000000 gives 5.
    return static_cast<int>(first + static_cast<std::int64_t>((Next() * span) >> 32));
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float turn = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(turn), radius * std::sin(turn), z};
}

RandomGenerator& Random() {
    return RunSingleton<RandomGenerator>();
}

}  // namespace engine
