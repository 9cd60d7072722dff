#pragma once

#include <vector>

#include "engine/describe/forward.h"
#include "engine/math/color.h"

namespace engine {

/// A number that changes along a time: straight lines between keys, level before the first and after the last.
/// In content it is one number, values spread evenly from 0 to 1 (`[0, 1, 0]`), or `[[time, value], ...]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    static void Describe(Fields<Curve>& fields);

    Curve() = default;
    explicit Curve(float constant) : keys{{0, constant}} {}
    /// The keys are in order of time.
    explicit Curve(std::vector<Key> orderedKeys) : keys(std::move(orderedKeys)) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

/// A colour that changes along a time, written like a Curve: `["white", "pink/0"]`, or `[[time, colour], ...]`.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color value;
    };

    static void Describe(Fields<Gradient>& fields);

    Gradient() = default;
    explicit Gradient(Color constant) : keys{{0, constant}} {}
    explicit Gradient(std::vector<Key> orderedKeys) : keys(std::move(orderedKeys)) {}

    /// White for a gradient without keys.
    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
