#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

/// The branches of a fork in the road.
class JunctionData : public engine::Component {
public:
    static void Describe(engine::Fields<JunctionData>& fields);

    std::vector<engine::Ref<engine::Spline>> junctions;
    engine::Ref<engine::Transform> camTarget;
};
