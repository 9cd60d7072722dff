#pragma once

#include "game/forward.h"
#include "tests/playtest/finger.h"
#include "tests/playtest/temperament.h"

namespace playtest {

/// Steers along the road: it lays a grid over the stretch ahead, finds the line through it that is worth most, and
/// drags towards that line. A careless player values everything the other way round.
class RoadSteering {
public:
    explicit RoadSteering(Skill playerSkill) : skill(playerSkill) {}

    void Act(Finger& finger, const PlayerManager& runner);

private:
    float ChooseOffset(const PlayerManager& runner) const;

    Skill skill;
    float wantedOffset = 0;
    float nextLook = 0;
};

}  // namespace playtest
