#pragma once

#include "engine/ui/controls.h"
#include "idle/house/idle_house.h"
#include "idle/house/idle_manager.h"
#include "idle/house/idle_upgrade_item.h"
#include "tests/game/game_fixture.h"

enum Answer { Decline, LeaveTheAd, WatchTheAd };

/// Answers the offer that has these two buttons.
void Give(Answer answer, GameFixture& game, engine::Ref<engine::Button> watch, engine::Ref<engine::Button> close);

/// The real game, with its walker just arrived in the idle area after a bare road.
class IdleVisit : public GameFixture {
public:
    explicit IdleVisit(GameSetup visitSetup = {});

    /// From the menu.
    void Arrive();

    IdleManager& Area() const { return *Levels().ActiveLevel()->GetIdleManager(); }
    PlayerManager& Walker() const { return Levels().IdleWalker(); }
    /// On the platform.
    engine::Vec3 WalkerPlace() const { return Area().Owner().ToLocal(Walker().Owner().Position()); }
    IdleUpgradeItem& Room(std::size_t index) const { return *Area().ActiveHouse().Upgrades().at(index); }

    /// Puts the walker in the middle of the component's trigger, and waits.
    void StandOn(const engine::Component& pad, double seconds);
    /// Puts her back on the path before the house.
    void StepOff();
    /// Holds the joystick that way, and lets go.
    void Push(engine::Vec2 direction, double seconds);
    /// Tries the joystick, and puts her back where she stood.
    bool CanWalk();
};
