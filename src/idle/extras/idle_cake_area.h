#pragma once

#include "engine/describe/forward.h"
#include "engine/scene/component.h"

class CakeManager;

/// Shows the tiered cake that was last made on the road.
class IdleCakeArea : public engine::Component {
public:
    static void Describe(engine::Fields<IdleCakeArea>& fields);

    /// Replaces the cake on show with the stored one.
    void UpdateCakeArea();

private:
    engine::Template<CakeManager> cakePrefab;
    engine::Ref<engine::Transform> cakesParent;

    engine::Ref<engine::Object> bottomCake;  ///< Each tier is a child of the one below it.
};
