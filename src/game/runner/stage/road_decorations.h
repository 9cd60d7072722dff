#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

/// A drum in the road that rolls about its forward axis, in the colours of the mode's road.
class RotatingPlatform : public engine::Component {
public:
    static void Describe(engine::Fields<RotatingPlatform>& fields);

    void UpdateMaterial(const engine::Asset<engine::Material>& material);

private:
    void OnFrame() override;

    float turnSpeed = 0;  ///< Degrees a second.
    engine::Ref<engine::MeshRenderer> groundPlatform;
    engine::Ref<engine::MeshRenderer> turnPlatform;
};

/// Scrolls the texture of the particle effect on its object. Effects that share the material scroll together.
class MaterialOffsetUpdater : public engine::Component {
public:
    static void Describe(engine::Fields<MaterialOffsetUpdater>& fields);

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    float speed = 0;  ///< Texture heights a second.

    engine::Asset<engine::Material> mat;
    float currentOfset = 0;
};

/// A part of a road's end that is there for the runner's arrival, such as an arch over it. It goes once the bride has
/// reached the end of the road beside it: the camera has passed under it by then, and the garden's camera would look
/// down on it.
class ShownUntilRoadEnd : public engine::Component {
private:
    void OnFrame() override;

    /// The garden comes into the picture a frame after the bride arrives: the part goes with it.
    bool hasArrived = false;
};
