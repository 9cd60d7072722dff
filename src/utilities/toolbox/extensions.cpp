/*
 * Helpers that change one part of a transform, clear or reparent it, or measure an object's
 * combined bounds. Most single-axis setters read the current vector, swap one component through
 * With and write the whole vector back, so the other two axes are carried over from that moment's
 * values.
 */
#include "utilities/toolbox/extensions.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace Vornic::Utility::GenericUtilities::Extensions {
namespace {

using engine::Bounds;
using engine::Transform;
using engine::Vec3;

// The values 0, 1 and 2 serve directly as indices into a Vec3.
enum Axis { X, Y, Z };

// Works on its own copy; a transform changes only when the caller passes the result to a setter.
Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

template <class Part>
Bounds CumulativeBounds(const engine::Object& object) {
    // Starts with no box rather than a default one, which could pull the origin into the result.
    // Parts spanning 4 to 5 and 7 to 9 on an axis give 4 to 9. With no parts at all, a default
    // Bounds is returned.
    std::optional<Bounds> all;
    for (const engine::Ref<Part>& part : object.AllBelow<Part>()) {
        const Bounds own = part->WorldBounds();
        all = all ? Bounds::FromMinMax(glm::min(all->Min(), own.Min()), glm::max(all->Max(), own.Max())) : own;
    }
    return all.value_or(Bounds{});
}

}  // namespace

Bounds CalculateCumulativeBoundsByRenderer(const engine::Object& object) {
    return CumulativeBounds<engine::Renderer>(object);
}

Bounds CalculateCumulativeBoundsByCollider(const engine::Object& object) {
    return CumulativeBounds<engine::Collider>(object);
}

// The parent is set first, so the position, rotation and scale that follow are relative to the new
// one.
void SetParentAndResetTransform(Transform& transform, Transform* parent) {
    transform.SetParent(parent, engine::Keep::Local);
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(1);
}

void DestroyAllChildren(Transform& transform) {
    // Runs from last to first, so a child that leaves the list when destroyed does not shift those
    // still to come. Three children give indices 2, 1 and 0; with none, the test fails before the
    // index is used.
    for (std::size_t index = transform.Children().size(); index-- > 0;) transform.Children()[index]->Destroy();
}

// Works on the world position, unlike SetLocalPositionX, which is relative to the parent.
void SetPositionX(Transform& transform, float value) {
    transform.SetPosition(With(transform.Position(), X, value));
}

void SetPositionY(Transform& transform, float value) {
    transform.SetPosition(With(transform.Position(), Y, value));
}

void SetPositionZ(Transform& transform, float value) {
    transform.SetPosition(With(transform.Position(), Z, value));
}

void SetLocalPositionX(Transform& transform, float value) {
    transform.SetLocalX(value);
}

void SetLocalPositionY(Transform& transform, float value) {
    transform.SetLocalY(value);
}

void SetLocalPositionZ(Transform& transform, float value) {
    transform.SetLocalZ(value);
}

// The rotation is rebuilt from all three world angles. Setting several axes in turn therefore
// reads the angles back from the rotation each time, and these can differ from the numbers last
// given, since one rotation has more than one set of angles.
void SetEulerAnglesX(Transform& transform, float value) {
    transform.SetRotation(engine::Euler(With(transform.Angles(), X, value)));
}

void SetEulerAnglesY(Transform& transform, float value) {
    transform.SetRotation(engine::Euler(With(transform.Angles(), Y, value)));
}

void SetEulerAnglesZ(Transform& transform, float value) {
    transform.SetRotation(engine::Euler(With(transform.Angles(), Z, value)));
}

// Local angles have a setter of their own, so no rotation is built here.
void SetLocalEulerAnglesX(Transform& transform, float value) {
    transform.SetLocalAngles(With(transform.LocalAngles(), X, value));
}

void SetLocalEulerAnglesY(Transform& transform, float value) {
    transform.SetLocalAngles(With(transform.LocalAngles(), Y, value));
}

void SetLocalEulerAnglesZ(Transform& transform, float value) {
    transform.SetLocalAngles(With(transform.LocalAngles(), Z, value));
}

// Replaces the factor on this axis and does not multiply it: a scale of (2, 3, 4) given 5 becomes
// (5, 3, 4).
void SetLocalScaleX(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), X, value));
}

void SetLocalScaleY(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), Y, value));
}

void SetLocalScaleZ(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), Z, value));
}

}  // namespace Vornic::Utility::GenericUtilities::Extensions
