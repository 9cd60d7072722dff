#pragma once

#include "modes/car_minigame/car_manager.h"

/// Says which car a slot of the car park holds.
class CarAdItem : public engine::Component {
public:
    static void Describe(engine::Fields<CarAdItem>& fields);

    MiniGames::CarMiniGame::CarType carType{};
};

/// A parked car: it has a body and looks, and takes no part in the level.
class CarManagerForIdle : public MiniGames::CarMiniGame::CarManager {
public:
    static void Describe(engine::Fields<CarManagerForIdle>& fields);

    void CreateAndInitializeCarWithType(MiniGames::CarMiniGame::CarType type) { CreateAndInitializeCar(type); }

private:
    void OnFirstFrame() override {}
};

namespace Game::Idle {

/// Shows a slot's car as it last came off the road.
class IdleCarArea : public engine::Component {
public:
    static void Describe(engine::Fields<IdleCarArea>& fields);

    void UpdateCarArea();

    engine::Ref<CarAdItem> item;

private:
    engine::Ref<engine::Transform> carVisual;  ///< Holds the CarManagerForIdle.
};

}  // namespace Game::Idle
