/*
 * Brings a game to the idle area over a plain road and gives tests the means to place the walker,
 * push the joystick and answer ad offers.
 */
#include "tests/idle/idle_fixture.h"

#include "engine/physics/collider.h"
#include "marketing/core/ui/dummy_ads.h"

using Vornic::MarketingSDK::Core::UI::DummyRewardedAd;

namespace {

// A setup that names stages or loops of its own is left alone.
GameSetup WithRoad(GameSetup setup) {
    if (setup.stages.empty() && setup.loops.empty()) setup.stages = "Bare";
    return setup;
}

}  // namespace

void Give(Answer answer, GameFixture& game, engine::Ref<engine::Button> watch, engine::Ref<engine::Button> close) {
    // Both ad answers press the watch button first, since the ad's own buttons exist only after
    // that.
    game.Press(answer == Decline ? close : watch);
    if (answer == LeaveTheAd) game.Press(game.Find<DummyRewardedAd>().closeButton);
    if (answer == WatchTheAd) game.Press(game.Find<DummyRewardedAd>().claimButton);
    game.Step();
}

IdleVisit::IdleVisit(GameSetup visitSetup) : GameFixture(WithRoad(std::move(visitSetup))) {
    Arrive();
}

void IdleVisit::Arrive() {
    Play();
    RunToRoadEnd();
    Wait(0.2);
}

void IdleVisit::StandOn(const engine::Component& pad, double seconds) {
    engine::Vec3 spot = pad.Owner().Get<engine::Collider>().WorldBounds().center;
    spot.y = Area().Owner().Position().y;
    Walker().Owner().SetPosition(spot);
    Wait(seconds);
}

void IdleVisit::StepOff() {
    Walker().Owner().SetPosition(Area().Owner().ToWorld({0, 0, 6}));
    Wait(0.1);
}

void IdleVisit::Push(engine::Vec2 direction, double seconds) {
    const engine::Vec2 thumb = host.screenSize * engine::Vec2(0.5f, 0.4f);
    host.input.Press(thumb);
    Step();
    host.input.Move(thumb + direction * host.density * 0.3f);
    Wait(seconds);
    host.input.Release();
    Step();
}

// Measures a short real push instead of reading a flag. More than 0.1 units counts as walking, and
// game time passes meanwhile, so countdowns go on.
bool IdleVisit::CanWalk() {
    const engine::Vec3 before = Walker().Owner().Position();
    Wait(0.15);
    Push({0, -1}, 0.12);
    const float walked = glm::distance(before, Walker().Owner().Position());
    Walker().Owner().SetPosition(before);
    return walked > 0.1f;
}
