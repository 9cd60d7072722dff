#pragma once

#include "engine/physics/collider_shape.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
struct Proxy;
}

/// A shape that rays find and that makes contacts, on its object's layer. SetEnabled switches it on and off. It belongs
/// to the nearest Body or CharacterController on or above its object.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);

    /// As it stands now, also while it is switched off.
    virtual ColliderShape Shape() const = 0;
    Bounds WorldBounds() const { return Shape().WorldBounds(); }

protected:
    void OnCreate() override;
    void MarkChanged();

private:
    friend class Carrier;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkChanged(); }

    bool trigger = false;

    physics::Proxy* proxy = nullptr;  ///< The physics world's, while this runs.
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Center() const { return center; }
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);
    ColliderShape Shape() const override;

private:
    Vec3 center;
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    ColliderShape Shape() const override;

private:
    Vec3 center;
    float radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const { return radius; }
    ColliderShape Shape() const override;

private:
    Vec3 center;
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
};

/// The surface of the SplineMesh on its object, or else of its MeshRenderer's mesh. It never falls with a body.
class RoadCollider : public Collider {
public:
    ColliderShape Shape() const override;

private:
    void OnCreate() override;
};

}  // namespace engine
