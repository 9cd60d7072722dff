#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Mesh;
class Spline;

/// Lays a road piece, modelled along z, over a spline, and gives the result to the MeshRenderer on its object. The road
/// is built in the spline's own space, so an object that stands apart from the spline's shifts it by as much.
class SplineMesh : public Component {
public:
    static void Describe(Fields<SplineMesh>& fields);
    /// The engine's step before drawing: builds the roads that have changed.
    static void BuildChanged();

    /// The road is no longer what Built last gave.
    Event<> Changed;

    void SetMesh(Asset<Mesh> piece);
    void SetSpline(Ref<Spline> path);
    /// The road as it is now; null without a piece or a spline of some length.
    const Asset<Mesh>& Built();

private:
    void OnCreate() override;

    void Invalidate();

    Asset<Mesh> mesh;
    Ref<Spline> spline;       ///< By default the nearest one on or above its object.
    float from = 0;           ///< The stretch covered, as distances along the spline.
    std::optional<float> to;  ///< By default its end.
    Vec2 offset;              ///< To the right of the spline and above it.

    Asset<Mesh> built;
    bool isStale = false;
};

}  // namespace engine
