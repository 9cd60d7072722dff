/*
 * Small stateless helpers: remapping, a segment crossing, random draws, type lookup, vectors and
 * angles, and figures made of debug lines. They build on each other. A point on the unit circle is
 * a random angle turned into a direction, the bounded Gaussian is the open one clamped, and an
 * arrow is a shaft that hands its end to the tip. Randomness comes from engine::Random(), and
 * lines go to engine::DebugLines.
 */
#include "utilities/toolbox/vorn_helpers.h"

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/debug_lines.h"

namespace Vornic::Utility::GenericUtilities::VornHelpers {
namespace {

using engine::Color;
using engine::Normalized;
using engine::Vec2;
using engine::Vec3;

constexpr float kFullTurn = 2 * engine::kPi;

// Works on x and z and ignores height. The result is 0 when the two are parallel in that plane,
// and its sign tells to which side b turns from a.
float CrossFromAbove(Vec3 a, Vec3 b) {
    return a.x * b.z - a.z * b.x;
}

}  // namespace

float Math::ReMap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    // The old range must have a width, as it is the divisor. From 0..10 to 100..200, 5 gives 150
    // and 15 gives 250.
    return (value - oldMin) / (oldMax - oldMin) * (newMax - newMin) + newMin;
}

std::optional<Vec3> Physics::LineLineIntersection(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2) {
    // Solves a1 + alongA * (a2 - a1) = b1 + alongB * (b2 - b1) in x and z. For a from (0,0,0) to
    // (2,0,0) and b from (1,5,-1) to (1,5,1), the denominator is 4 and both shares are 2 / 4, so
    // the answer is (1,0,0), with a's height.
    const float denominator = CrossFromAbove(a2 - a1, b2 - b1);
    // Parallel segments have no single crossing, even when they overlap, and would divide by zero
    // below.
    if (denominator == 0) return std::nullopt;
    const float alongA = CrossFromAbove(b1 - a1, b2 - b1) / denominator;
    const float alongB = CrossFromAbove(b1 - a1, a2 - a1) / denominator;
    // Shares of exactly 0 and 1 pass, so segments that touch at an end point do cross.
    if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1) return std::nullopt;
    return engine::LerpUnclamped(a1, a2, alongA);
}

Vec2 Random::OnUnitCircle() {
    return Vec2(Vector::AngleToDirectionXY(engine::Random().Range(0.0f, kFullTurn)));
}

int Random::Sign() {
    return Bool() ? 1 : -1;
}

bool Random::Bool() {
    return engine::Random().Range(0, 2) == 1;
}

float Random::GetGaussianDistributedRandom(float mean, float sigma) {
    // The polar method.
    while (true) {
        const float u = engine::Random().Range(-1.0f, 1.0f);
        const float v = engine::Random().Range(-1.0f, 1.0f);
        const float s = u * u + v * v;
        // Points outside the unit circle, and its very centre, where the logarithm has no value,
        // are drawn again. The pair could yield a second number from v; it is dropped, so that no
        // state is kept between calls.
        if (s > 0 && s < 1) return u * std::sqrt(-2 * std::log(s) / s) * sigma + mean;
    }
}

float Random::GetGaussianDistributedRange(float min, float max) {
    // The edges lie 3.5 sigmas from the mean: 0 to 7 gives a mean of 3.5 and a sigma of 1. The few
    // draws beyond land on the edges themselves.
    constexpr float kSigmasInRange = 7;
    return engine::Clamp(GetGaussianDistributedRandom((min + max) / 2, (max - min) / kSigmasInRange), min, max);
}

std::vector<const engine::TypeInfo*> Reflection::GetInheritedClassTypes(
    const std::vector<const engine::TypeInfo*>& baseTypes) {
    std::vector<const engine::TypeInfo*> derived;
    for (const engine::TypeInfo* type : engine::RunRegistry().Types()) {
        for (const engine::TypeInfo* base : baseTypes) {
            // Keeps a base out of its own matches. It is still listed if it derives from another
            // of the bases.
            if (type != base && type->DerivesFrom(*base)) derived.push_back(type);
        }
    }
    return derived;
}

float Vector::DistanceXY(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float Vector::DistanceXZ(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

Vec3 Vector::AngleToDirectionXY(float radians) {
    return {std::cos(radians), std::sin(radians), 0};
}

Vec3 Vector::AngleToDirectionXZ(float radians) {
    return {std::cos(radians), 0, std::sin(radians)};
}

float Vector::DirectionXYToAngle(Vec3 direction) {
    // From -pi to pi, whatever the length of the direction.
    return std::atan2(direction.y, direction.x);
}

float Vector::DirectionXZToAngle(Vec3 direction) {
    return std::atan2(direction.z, direction.x);
}

Vec3 Vector::RotatePointAroundPivot(Vec3 point, Vec3 pivot, engine::Quat rotation) {
    return pivot + rotation * (point - pivot);
}

Vec3 Vector::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 eulerAngles) {
    return RotatePointAroundPivot(point, pivot, engine::Euler(eulerAngles));
}

Vec2 Vector::SampleFromEightShape(Vec2 size, float factor) {
    // The height runs at twice the pace of the width, so the path passes the centre at 0, 0.5 and
    // 1. At 0.25 it is at (size.x, 0), which makes size the reach from the centre, not the full
    // extent.
    return {size.x * std::sin(kFullTurn * factor), -size.y * std::sin(2 * kFullTurn * factor)};
}

void Debug::DrawCircle(Vec3 center, Vec3 normal, float radius, Color color, float duration, int segmentCount) {
    constexpr float kNearlyUpright = 0.95f;
    // A cross product with a parallel vector has no direction to normalize, so a nearly vertical
    // normal is crossed with another axis. The threshold supposes a normal of unit length.
    const Vec3 reference = std::abs(normal.y) >= kNearlyUpright ? engine::kRight : engine::kUp;
    const Vec3 first = Normalized(glm::cross(normal, reference));
    const Vec3 second = Normalized(glm::cross(normal, first));
    const auto point = [&](int index) {
        const float angle = kFullTurn * static_cast<float>(index) / static_cast<float>(segmentCount);
        return center + (first * std::sin(angle) + second * std::cos(angle)) * radius;
    };
    // Joins a point to the one before it. The last lies a full turn on, where point 0 is, and so
    // closes the circle.
    for (int i = 1; i <= segmentCount; ++i) engine::DebugLines::Draw(point(i - 1), point(i), color, duration);
}

void Debug::DrawArrow(Vec3 pivot, Vec3 direction, float length, float tipSize, Color color, float duration) {
    if (tipSize > length) return engine::Log::Error("An arrow of length {} cannot have a tip of {}.", length, tipSize);
    // The shaft stops short by the tip: a length of 2 with a tip of 0.5 has a shaft of 1.5.
    const Vec3 base = pivot + Normalized(direction) * (length - tipSize);
    engine::DebugLines::Draw(pivot, base, color, duration);
    DrawArrowTip(base, Normalized(direction), tipSize, tipSize, color, duration);
}

void Debug::DrawArrowTip(Vec3 base, Vec3 direction, float tipLength, float tipWidth, Color color, float duration) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Square to both the arrow and the view, so the triangle lies broad to the camera. The
    // direction must have unit length for tipLength to hold.
    const Vec3 side = Normalized(glm::cross(direction, camera->Owner().Forward())) * (tipWidth / 2);
    const std::array corners{base + direction * tipLength, base - side, base + side};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        engine::DebugLines::Draw(corners[i], corners[(i + 1) % corners.size()], color, duration);
    }
}

void Debug::DrawBounds(const engine::Bounds& bounds, Color color, float duration) {
    // A corner's number has a bit for each axis, and an edge joins two corners that differ in one bit.
    const auto corner = [&](int bits) {
        // Corner 5 is binary 101: the maximum in x and z, the minimum in y.
        return bounds.Min() + bounds.Size() * Vec3(bits & 1, bits >> 1 & 1, bits >> 2);
    };
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            // Starting from the corner that lacks the bit draws an edge once, not from both ends:
            // 8 * 3 / 2 = 12 lines.
            if (!(from & axis)) engine::DebugLines::Draw(corner(from), corner(from | axis), color, duration);
        }
    }
}

}  // namespace Vornic::Utility::GenericUtilities::VornHelpers
