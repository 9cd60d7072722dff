#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

/// Gives its renderer one of several meshes, by where it stands, so that copies of one guest make a mixed crowd.
class VariedMesh : public engine::Component {
public:
    static void Describe(engine::Fields<VariedMesh>& fields);

private:
    void OnCreate() override;

    std::vector<engine::Asset<engine::Mesh>> meshes;
};
