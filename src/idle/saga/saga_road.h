#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/spline/spline_path.h"
#include "game/forward.h"

/// Gives the course of the saga map's road: a right and a left bend, laid end to end in turn.
class SagaRoadGenerator : public engine::Component {
public:
    using Path = std::vector<engine::SplineSample>;

    static void Describe(engine::Fields<SagaRoadGenerator>& fields);

    /// Goes back to the start of the first bend.
    void InitGenerator();
    /// The next stretch, with both its ends. It begins where the one before ended.
    Path GetSagaPath(float distance);

private:
    void AddSpline();
    void Advance(float step);

    engine::Template<engine::Spline> leftSpline;
    engine::Template<engine::Spline> rightSpline;
    float deltaStep = 0.5f;  ///< The greatest distance between two samples.

    bool lastIsLeft = false;  ///< Set when the left bend comes next.
    double currentPercent = 0;
    engine::Ref<engine::Spline> currentSpline;
};

/// The piece of the saga map's road that carries one loop, with the clouds below it.
class SagaRoad : public engine::Component {
public:
    static void Describe(engine::Fields<SagaRoad>& fields);

    /// Takes the shape of the samples, moved to begin at `startPosition`.
    engine::Spline& InitRoad(std::span<const engine::SplineSample> samples, engine::Vec3 startPosition);
    void UpdateMaterials(engine::Asset<engine::Material> open, const engine::Asset<engine::Material>& disabled,
                         bool isOpenRoad);
    void OpenRoad();

    const engine::Asset<engine::Material>& OpenMaterial() const { return openMaterial; }

private:
    void ScatterClouds(engine::Vec3 centre);

    engine::Ref<engine::Transform> CloudsParent;
    engine::Ref<engine::Spline> comptuter;
    engine::Ref<engine::MeshRenderer> roadRenderer;

    engine::Asset<engine::Material> openMaterial;
};
