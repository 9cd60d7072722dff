#include "modes/props/ice_sign.h"

#include "engine/describe/fields.h"
#include "engine/scene/scene.h"
#include "modes/car_minigame/car_manager.h"

void IceSign::Describe(engine::Fields<IceSign>& fields) {
    ENGINE_FIELDS(fields, forCar, forHuman);
}

void IceSign::OnFirstFrame() {
    // Any car will do, the car park's too.
    (engine::Scene::Find<MiniGames::CarMiniGame::CarManager>() ? forCar : forHuman)->Show();
}
