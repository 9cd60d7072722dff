/*
 * Moves a dog along a path in legs with rests between them, and asks the pet area for another path
 * at the end. StartMove draws the length of the legs and rests once for the path; OnFrame then
 * watches the follower's progress and starts each rest.
 */
#include "idle/extras/dog.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "idle/ad_items/pet_idle_ad_item.h"

namespace {

constexpr float kShortestLeg = 0.25f;
constexpr float kLongestLeg = 0.45f;
constexpr float kShortestRest = 1;
constexpr float kLongestRest = 5;

}  // namespace

void Dog::Describe(engine::Fields<Dog>& fields) {
    ENGINE_FIELDS(fields, animator);
}

void Dog::OnCreate() {
    parent = Owner().FindAbove<Game::Idle::AdItems::PetIdleAdItem>();
    follower = Owner().Get<engine::SplineFollower>();
}

void Dog::Prepare() {
    animator->Prepare();
}

void Dog::StartMove(engine::Spline& path, int roadIndex) {
    animator->SetTrigger("Run");
    moving = true;
    currentRoadIndex = roadIndex;
    moveTime = engine::Random().Range(kShortestLeg, kLongestLeg);
    waitTime = engine::Random().Range(kShortestRest, kLongestRest);
    currentmoveTime = 0;

    follower->spline = path;
    follower->SetPercent(0);
    follower->follow = true;
}

void Dog::StopMoving() {
    moving = false;
    follower->follow = false;
}

void Dog::OnFrame() {
    if (!moving) return;
    if (follower->Percent() >= 1) {
        StopMoving();
        // Comes after StopMoving, because the call leads back to StartMove, which sets the dog
        // moving again.
        parent->GetRandomSpline(currentRoadIndex, *this);
    } else if (follower->Percent() - currentmoveTime >= moveTime) {
        // With a moveTime of 0.3 the dog rests near 0.3, 0.6 and 0.9. Storing the place keeps the
        // difference at 0 while it stands, so no second rest starts.
        currentmoveTime = follower->Percent();
        StartRoutine(Rest());
    }
}

engine::Routine Dog::Rest() {
    follower->follow = false;
    animator->SetTrigger(engine::Random().Range(0, 2) == 0 ? "Win" : "Idle");
    co_await engine::Seconds(waitTime);
    follower->follow = true;
    animator->SetTrigger("Run");
}

void DogType::Describe(engine::Fields<DogType>& fields) {
    ENGINE_FIELDS(fields, dogType);
}
