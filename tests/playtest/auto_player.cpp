/*
 * Decides once a frame what the automatic player does, and hands the finger to one helper at a
 * time. Screens come first, then the idle area if a visit has begun, then steering on the road; a
 * monkey fidgets at random instead of the last two. Game events keep the helpers in step: the idle
 * visit starts with the player's idle event and ends at the menu.
 */
#include "tests/playtest/auto_player.h"

#include "game/flow/game_manager.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_collision_detector.h"
#include "game/runner/player/player_manager.h"

namespace playtest {
namespace {

constexpr float kFidgetsASecond = 6;
constexpr float kMonkeyIdleSeconds = 15;

}  // namespace

// Screens and steering are built from the temperament member, so it must stay declared before
// them.
AutoPlayer::AutoPlayer(engine::SteppedHost& host, Temperament playerTemperament, std::uint64_t seed)
    : temperament(playerTemperament), finger(host), screens(temperament), steering(temperament.skill), random(seed) {
    GameManager& game = GameManager::Instance();
    game.OnGameStateChanged.Subscribe(this, &AutoPlayer::OnStateChanged);
    game.OnPlayerStartIdle.Subscribe(this, [this] {
        finger.Lift();
        idleVisit.emplace(temperament);
        idleSince = engine::Time::Now();
    });
}

void AutoPlayer::OnStateChanged(GameState oldState, GameState newState) {
    screens.LookAgain();
    if (newState == GameState::Saga) screens.StartLevel();
    if (newState == GameState::Menu) idleVisit.reset();
    if (oldState == GameState::Menu && newState == GameState::Gameplay) FeelTheRoad();
}

void AutoPlayer::FeelTheRoad() {
    steering.Forget();
    // Only a careless player minds what she has run into, and the others' frames stay as the game's own.
    if (temperament.skill != Skill::careless) return;
    const engine::Ref<PlayerManager> bride = GameManager::Instance().Levels().Girl();
    auto* sensor = bride ? bride->Owner().FindBelow<PlayerCollisionDetector>() : nullptr;
    if (!sensor) return;
    sensor->OnObstacleHit.Subscribe(
        this, [this](const PlayerCollisionDetector::Colliders& colliders) { steering.Bumped(colliders); });
}

void AutoPlayer::Act() {
    // Has to come before the busy check, or the finger would stay busy for ever. A tap leaves two
    // unseen changes, a press and a release, so the next call only waits and the one after acts
    // again.
    finger.FramePassed();
    if (finger.IsBusy()) return;
    const bool isMonkey = temperament.skill == Skill::monkey;
    const bool isAsked = screens.Act(finger);
    if (finger.IsBusy()) return;

    const GameManager& game = GameManager::Instance();
    const bool isPlaying = !isAsked && game.CurrentGameState() == GameState::Gameplay && game.Levels().IsLevelRunning();
    if (isMonkey) {
        // If there is no "Exit" to tap yet, the monkey goes on fidgeting and tries again on a
        // later frame.
        const bool hasHadEnough = isPlaying && idleVisit && engine::Time::Now() - idleSince > kMonkeyIdleSeconds;
        if (!hasHadEnough || !screens.TapNamed(finger, "Exit")) Fidget();
    } else if (!isPlaying) {
        finger.Lift();
    } else if (idleVisit) {
        idleVisit->Act(finger, screens);
    } else {
        steering.Act(finger, *game.Levels().Girl());
    }
}

void AutoPlayer::Fidget() {
    // The chance grows with the frame's length, which keeps the rate even: at 60 frames a second
    // it is 0.1 a frame.
    if (random.Value() > kFidgetsASecond * engine::Time::UnscaledDelta()) return;
    // Drawn in a statement of its own, because C++ leaves the order of arguments open and a seed
    // should give the same points everywhere.
    const float x = random.Value();
    const engine::Vec2 anywhere = finger.ScreenSize() * engine::Vec2(x, random.Value());
    switch (random.Range(0, 5)) {
        case 0: return finger.Tap(anywhere);
        case 1: return finger.Press(anywhere);
        case 2: return finger.Lift();
        default: return finger.MoveTo(anywhere);
    }
}

}  // namespace playtest
