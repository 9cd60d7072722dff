/*
 * Implements the scalar, vector, rotation and box helpers, with defined results for degenerate
 * input such as zero-length vectors or equal limits. The rotation builders lean on Normalized,
 * which returns exactly zero for very short vectors, so they can compare with Vec3(0) to detect a
 * missing direction.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kShortestDirection = 0.00001f;

int ToIntWithinLimits(double whole) {
    using Limits = std::numeric_limits<int>;
    // Clamping happens in double, which holds both int limits exactly; casting a value outside
    // them, or NaN, would be undefined.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing with an axis close to the direction would give almost zero, so a direction near x
    // is crossed with up instead.
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float value, float target, float maxStep) {
    return std::abs(target - value) <= maxStep ? target : value + std::copysign(maxStep, target - value);
}

float Repeat(float value, float length) {
    // Floor makes negative values wrap upwards: -1 with length 3 gives -1 + 3 = 2. The clamp
    // catches rounding that lands just outside the range.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

bool Approximately(float a, float b) {
    const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
    // The tiny floor keeps the tolerance above zero, or 0 and 0 would fail the strict comparison.
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(double value) {
    return ToIntWithinLimits(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToIntWithinLimits(std::floor(value));
}

int CeilToInt(double value) {
    return ToIntWithinLimits(std::ceil(value));
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    const float squaredLength = glm::dot(onto, onto);
    return squaredLength > 0 ? onto * (glm::dot(vector, onto) / squaredLength) : Vec3(0);
}

float Angle(Vec3 from, Vec3 to) {
    constexpr float kSmallestProduct = 1e-15f;
    if (glm::length(from) * glm::length(to) < kSmallestProduct) return 0;
    // The arc tangent stays accurate near 0 and 180 degrees, where an arc cosine loses precision,
    // and needs no unit vectors.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quat Euler(Vec3 angles) {
    const Vec3 half = angles * (kDegToRad / 2);
    const Vec3 c = glm::cos(half);
    const Vec3 s = glm::sin(half);
    // The rightmost factor turns first, hence z, x, y. The Quat arguments are w, x, y, z.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 EulerAngles(Quat rotation) {
    constexpr float kPointsStraightUp = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = -m[2][1];
    // With x at plus or minus 90 degrees, y and z turn about the same line and can't be told
    // apart, so z is set to 0 and y carries the whole turn.
    const Vec3 radians = std::abs(sinX) < kPointsStraightUp
                             ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                             : Vec3(std::copysign(kPi / 2, sinX), std::atan2(-m[0][2], m[0][0]), 0);
    const auto wrapped = [](float angle) {
        constexpr float kRoundingNoise = 0.0001f;
        const float degrees = angle * kRadToDeg;
        // A tiny negative angle such as -0.00005 becomes 0 instead of jumping to almost 360.
        return degrees < -kRoundingNoise ? degrees + 360 : std::max(0.0f, degrees);
    };
    return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(angle * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Up runs along forward or is zero, so it can't fix the roll; the shortest turn from kForward
    // is used.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    constexpr float kOpposite = -0.999999f;
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite vectors both the cross product and 1 + cosine vanish, so the half turn needs an
    // axis of its own.
    if (cosine < kOpposite) return AngleAxis(180, AnyPerpendicular(from));
    // This is the half-angle quaternion up to its length, which normalising removes. A zero input
    // gives a cosine of 0 and no cross product, hence no rotation.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign of the weight picks
    // the nearer one.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values add up the farthest reach of the axes: a box with extents of 1, turned 45
    // degrees about y, reaches about 1.41 along x and z.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * extents.x + glm::abs(Vec3(matrix[1])) * extents.y +
                       glm::abs(Vec3(matrix[2])) * extents.z;
    return {Vec3(matrix * Vec4(center, 1)), reach};
}

}  // namespace engine
