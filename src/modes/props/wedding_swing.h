#pragma once

#include "engine/scene/component.h"

/// A trigger at which the bride gets on a swing, or off it.
class WeddingSwing : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(SwingState, enter, exit);

    static void Describe(engine::Fields<WeddingSwing>& fields);

    SwingState collisionState = SwingState::enter;
    engine::Ref<engine::Transform> girlSitTransform;
    engine::Ref<engine::Transform> swingParent;  ///< The moving part, with its origin at the pivot.
};
