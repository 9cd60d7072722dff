#pragma once

#include <set>

#include "engine/core/ref.h"
#include "game/forward.h"
#include "tests/playtest/finger.h"
#include "tests/playtest/temperament.h"

namespace playtest {

/// Steers along the road: it lays a grid over the stretch ahead, finds the line through it that is worth most, and
/// drags towards that line. A careless player values everything the other way round, but for what has already hurt
/// her: like anyone who bumps into something, she keeps clear of it afterwards.
class RoadSteering {
public:
    explicit RoadSteering(Skill playerSkill) : skill(playerSkill) {}

    void Act(Finger& finger, const PlayerManager& runner);
    /// A new road: nothing on it has hurt her yet.
    void Forget() { bumped.clear(); }
    /// The colliders of something she ran into.
    void Bumped(const std::vector<engine::Ref<engine::Collider>>& colliders);

private:
    float ChooseOffset(const PlayerManager& runner) const;
    float WorthFor(const engine::Collider& thing) const;

    Skill skill;
    float wantedOffset = 0;
    float nextLook = 0;
    std::set<const engine::Collider*> bumped;
};

}  // namespace playtest
