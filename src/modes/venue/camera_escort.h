#pragma once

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
