#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/config/ab_controller.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/level.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/player/spline_controller_base.h"
#include "game/save/level_save_data.h"
#include "game/save/player_save_data.h"
#include "tests/support/test_run.h"

struct GameSetup {
    /// With stages given, the game has one loop that holds this one level twice over (so that winning it ends no
    /// loop). With neither stages nor loops, it has its own loops.
    LevelMode mode = LevelMode::GirlDress;
    std::string stages;
    std::vector<std::vector<MiniGame>> loops;
    /// Stages of the test's own by id, in the content format. "Bare" is always there: 20 units of empty road.
    std::map<std::string, std::string> ownStages;

    int money = 0;
    /// The text of preferences.json.
    std::string preferences;
    ABController::ABState group = ABController::ABState::Control;
    /// Shows the placeholder ads, which wait for a tap.
    bool ads = false;
    /// Content files by path (with ending), laid over the game's.
    std::map<std::string, std::string> files;
    double framesPerSecond = 60;
    std::uint64_t seed = 1;
    /// Leaves the game on the first frame of its loading screen. EndLoading goes on from there.
    bool stayInLoading = false;
};

/// A straight stage for `ownStages`. The lists are objects by name, without their braces:
///
///     StraightStage(R"("Coin": { "like": "items/money", "at": [0, 0, 8] })")
std::string StraightStage(std::string_view collectibles = "", std::string_view gates = "", float length = 20);

/// The real game scene on a stepped host, standing at its first menu.
class GameFixture : public TestRun {
public:
    explicit GameFixture(GameSetup gameSetup = {});

    GameManager& Manager() const { return GameManager::Instance(); }
    LevelManager& Levels() const { return Manager().Levels(); }
    GameState State() const { return Manager().CurrentGameState(); }
    PlayerManager& Bride() const { return *Levels().Girl(); }
    PlayerManager& Groom() const { return *Levels().Man(); }
    SplineControllerBase& Runner() const { return *Bride().ControllerBase(); }
    engine::Vec3 BridePosition() const { return Bride().GetPlayerTransform().Position(); }
    int Money() const { return PlayerSaveData::GetMoney(); }

    /// The first in the scene, hidden or not.
    template <class T>
    T& Find() const {
        return *engine::Scene::FindAll<T>(engine::Hidden::Include).at(0);
    }
    /// The first object of this name in the level.
    engine::Object& InLevel(std::string_view name) const;

    // Each of these fails the test when the game does not get there.

    /// Cuts the loading wait short, and steps to the menu.
    void EndLoading();
    void WaitFor(GameState state);
    /// Taps it as a finger would, as soon as it can be tapped and stands still.
    void Press(engine::Ref<engine::Component> control);
    /// Starts the level from the menu.
    void Play();
    /// Drags until the runner is asked to be at this sideways offset; it takes three frames.
    void SteerTo(float offset);
    void RunToZ(float z);
    /// Until the road has ended, at its end or early.
    void RunToRoadEnd();
    /// From anywhere in a started level, through the success panel, to the next menu.
    void WinLevel();

    /// Quits and starts again on the same data folder, up to the menu.
    void Relaunch();

    GameSetup setup;
    std::vector<GameState> states;  ///< Every state entered since the launch.

private:
    void Launch();

    engine::Tracked listener;
    bool roadEnded = false;
};
