#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

/// Keeps up with the camera along z, so that one small cloud of particles is weather along the whole road.
class CameraEscort : public engine::Component {
public:
    static void Describe(engine::Fields<CameraEscort>& fields);

private:
    void OnAfterFrame() override;

    engine::Ref<engine::MeshRenderer> ground;  ///< It goes no further than this reaches.
};

/// Gives its renderer one of several meshes, by where it stands, so that copies of one guest make a mixed crowd.
class VariedMesh : public engine::Component {
public:
    static void Describe(engine::Fields<VariedMesh>& fields);

private:
    void OnCreate() override;

    std::vector<engine::Asset<engine::Mesh>> meshes;
};
