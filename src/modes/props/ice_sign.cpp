#include "modes/props/ice_sign.h"

#include "engine/describe/fields.h"
#include "modes/car_minigame/car_manager.h"

void IceSign::Describe(engine::Fields<IceSign>& fields) {
    ENGINE_FIELDS(fields, forCar, forHuman);
}

void IceSign::OnFirstFrame() {
    (MiniGames::CarMiniGame::CarManager::Played() ? forCar : forHuman)->Show();
}
