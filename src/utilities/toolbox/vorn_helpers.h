#pragma once

#include <optional>
#include <stdexcept>

#include "engine/describe/registry.h"

/// The studio's toolbox.
namespace Vornic::Utility::GenericUtilities::VornHelpers {

namespace Math {

/// Unclamped.
float ReMap(float value, float oldMin, float oldMax, float newMin, float newMax);

}  // namespace Math

namespace Physics {

/// Where two segments cross when seen from above, at the height of the first.
std::optional<engine::Vec3> LineLineIntersection(engine::Vec3 a1, engine::Vec3 a2, engine::Vec3 b1, engine::Vec3 b2);

}  // namespace Physics

namespace Random {

engine::Vec2 OnUnitCircle();
int Sign();
bool Bool();
float GetGaussianDistributedRandom(float mean, float sigma);
/// Around the middle, with a seventh of the range as sigma, and never outside the range.
float GetGaussianDistributedRange(float min, float max);

}  // namespace Random

namespace Reflection {

/// The registered types that derive from one of these, once for each that they derive from.
std::vector<const engine::TypeInfo*> GetInheritedClassTypes(const std::vector<const engine::TypeInfo*>& baseTypes);

/// By a registered factory; null when there is none of this name. Throws when it makes no Result from these arguments.
template <class Result, class... Args>
std::unique_ptr<Result> CreateInstanceFromTypeName(std::string_view typeName, std::type_identity_t<Args>... args) {
    return engine::RunRegistry().Make<Result, Args...>(typeName, std::forward<Args>(args)...);
}

template <class Result, class... Args>
std::unique_ptr<Result> CreateInstanceFromTypeName(std::string_view typeName, std::string_view fallbackTypeName,
                                                   std::type_identity_t<Args>... args) {
    const std::string_view known = engine::RunRegistry().HasFactory(typeName) ? typeName : fallbackTypeName;
    return CreateInstanceFromTypeName<Result, Args...>(known, std::forward<Args>(args)...);
}

}  // namespace Reflection

namespace Vector {

float DistanceXY(engine::Vec3 a, engine::Vec3 b);
float DistanceXZ(engine::Vec3 a, engine::Vec3 b);
engine::Vec3 AngleToDirectionXY(float radians);
engine::Vec3 AngleToDirectionXZ(float radians);
/// In radians.
float DirectionXYToAngle(engine::Vec3 direction);
float DirectionXZToAngle(engine::Vec3 direction);
engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Quat rotation);
engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Vec3 eulerAngles);
/// A factor from 0 to 1 goes once round the figure.
engine::Vec2 SampleFromEightShape(engine::Vec2 size, float factor);

}  // namespace Vector

/// Figures of debug lines. Durations are seconds; 0 is this frame alone.
namespace Debug {

void DrawCircle(engine::Vec3 center, engine::Vec3 normal, float radius, engine::Color color = engine::kWhite,
                float duration = 0, int segmentCount = 32);
/// An arrow's tip faces the main camera, and is not drawn without one.
void DrawArrow(engine::Vec3 pivot, engine::Vec3 direction, float length, float tipSize,
               engine::Color color = engine::kWhite, float duration = 0);
void DrawArrowTip(engine::Vec3 base, engine::Vec3 direction, float tipLength, float tipWidth,
                  engine::Color color = engine::kWhite, float duration = 0);
void DrawBounds(const engine::Bounds& bounds, engine::Color color = engine::kWhite, float duration = 0);

}  // namespace Debug

/// A gizmo is a debug figure that its owner draws anew on each frame.
namespace Gizmo {

using Debug::DrawArrow;
using Debug::DrawArrowTip;
using Debug::DrawCircle;

}  // namespace Gizmo

}  // namespace Vornic::Utility::GenericUtilities::VornHelpers
