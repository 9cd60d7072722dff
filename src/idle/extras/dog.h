#pragma once

#include "engine/describe/enum.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace engine {
class Animator;
class Spline;
class SplineFollower;
}  // namespace engine
namespace Game::Idle::AdItems {
class PetIdleAdItem;
}

/// Trots along the pet area's paths, with a rest every so often.
class Dog : public engine::Component {
public:
    static void Describe(engine::Fields<Dog>& fields);

    void StartMove(engine::Spline& path, int roadIndex);
    void StopMoving();
    /// Makes its animator's playback while it waits hidden, so that letting it out makes nothing.
    void Prepare();

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Routine Rest();

    engine::Ref<engine::Animator> animator;

    engine::Ref<Game::Idle::AdItems::PetIdleAdItem> parent;
    engine::Ref<engine::SplineFollower> follower;
    bool moving = false;
    float waitTime = 0;
    float moveTime = 0;          ///< The share of the path between two rests.
    double currentmoveTime = 0;  ///< The share of the path at the last rest.
    int currentRoadIndex = 0;
};

/// Names a dog's coat.
class DogType : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(DogTypeEnum, Brown, White, Dark);

    static void Describe(engine::Fields<DogType>& fields);

    DogTypeEnum dogType = DogTypeEnum::Brown;
};
