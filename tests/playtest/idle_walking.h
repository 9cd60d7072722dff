#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/forward.h"
#include "tests/playtest/screen_taps.h"

namespace playtest {

/// Plays one visit to the idle area by the joystick: tries some pads, pays into rooms, stands on the advertisement
/// item, and leaves by the door or the button, level about.
class IdleWalking {
public:
    explicit IdleWalking(Temperament playerTemperament) : temperament(playerTemperament) {}

    /// Each frame of the visit in which no screen waits for an answer.
    void Act(Finger& finger, ScreenTaps& screens);

private:
    /// A place to walk to and stand on: for so long, and then for as long as `isBusy` holds.
    struct Goal {
        engine::Vec3 place;
        float seconds = 0;
        std::function<bool()> isBusy;
    };
    enum class Phase { Pads, Rooms, AdItem, Door, Leaving };

    /// Adds the present phase's goals, and moves on to the next phase once it has no more.
    void Plan();
    void PlanPads();
    bool PlanRoom();
    void PlanAdItem();
    void PlanDoor();
    /// True once the walker stands at the place.
    bool WalkTo(Finger& finger, engine::Vec3 place);

    Temperament temperament;
    Phase phase = Phase::Pads;
    std::deque<Goal> goals;
    std::vector<engine::Vec3> way;  ///< What is left of the way to the first goal.
    float wayFoundAt = 0;
    std::optional<float> arrivedAt;
};

}  // namespace playtest
