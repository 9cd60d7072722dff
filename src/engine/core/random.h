#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/math.h"

namespace engine {

/// A small generator that gives the same numbers for the same seed everywhere.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    /// From 0 up to 1.
    float Value();
    /// Excludes `end`. An empty range gives `first`.
    int Range(int first, int end);
    float Range(float low, float high) { return low + (high - low) * Value(); }
    Vec3 OnUnitSphere();

    /// One entry of a list; throws for an empty one.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list)))));
    }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The game's generator, seeded with the run. Whatever only affects the picture keeps a generator of its own.
RandomGenerator& Random();

}  // namespace engine
