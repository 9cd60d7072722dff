#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/math/math.h"

namespace engine {
namespace {

float SineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float QuadIn(float t) {
    return t * t;
}

float CubicIn(float t) {
    return t * t * t;
}

float CircIn(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float BackIn(float t) {
    constexpr float kPull = 1.70158f;  // Draws back by a tenth of the way.
    return t * t * ((kPull + 1) * t - kPull);
}

float ElasticIn(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kDoublings = 10;
    return std::exp2(kDoublings * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A ball's fall played backwards: each bounce lasts half as long as the one before, and so rises a quarter as high.
float BounceIn(float t) {
    constexpr float kLengthInFalls = 2.75f;
    float halfArc = 1;
    float fromTop = (1 - t) * kLengthInFalls;
    while (fromTop > halfArc) {
        fromTop -= halfArc * 1.5f;
        halfArc /= 2;
    }
    return halfArc * halfArc - fromTop * fromTop;
}

/// In the order of Ease.
constexpr std::array kFamilies{SineIn, QuadIn, CubicIn, CircIn, BackIn, ElasticIn, BounceIn};
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

}  // namespace

float Eased(Ease ease, float share) {
    if (ease == Ease::Linear || share <= 0 || share >= 1) return Clamp01(share);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / kSides);
    const auto side = static_cast<Side>(index % kSides);
    if (side == Side::In) return in(share);
    if (side == Side::Out) return 1 - in(1 - share);
    return share < 0.5f ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
}

}  // namespace engine
