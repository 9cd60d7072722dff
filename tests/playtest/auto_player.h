#pragma once

#include "game/game_enums.h"
#include "tests/playtest/idle_walking.h"
#include "tests/playtest/road_steering.h"
#include "tests/playtest/screen_taps.h"

namespace playtest {

/// Plays the running game. It may look at the scene to decide, but it acts only through its finger.
class AutoPlayer : public engine::Tracked {
public:
    /// The game's scene must be loaded.
    AutoPlayer(engine::SteppedHost& host, Temperament playerTemperament, std::uint64_t seed);

    /// Before each frame.
    void Act();
    engine::Event<>& AboutToTap() { return screens.AboutToTap; }
    bool IsAboutToAnswer() const { return screens.IsReading(); }

private:
    void OnStateChanged(GameState oldState, GameState newState);
    /// What the bride runs into on the new level's road, she feels.
    void FeelTheRoad();
    void Fidget();

    Temperament temperament;
    Finger finger;
    ScreenTaps screens;
    RoadSteering steering;
    std::optional<IdleWalking> idleVisit;
    engine::RandomGenerator random;
    float idleSince = 0;
};

}  // namespace playtest
