#include "idle/extras/idle_car_area.h"

#include "engine/describe/fields.h"

void CarAdItem::Describe(engine::Fields<CarAdItem>& fields) {
    ENGINE_FIELDS(fields, carType);
}

void CarManagerForIdle::Describe(engine::Fields<CarManagerForIdle>& fields) {
    fields.Base<CarManager>();
}

namespace Game::Idle {

void IdleCarArea::Describe(engine::Fields<IdleCarArea>& fields) {
    ENGINE_FIELDS(fields, carVisual, item);
}

void IdleCarArea::UpdateCarArea() {
    // A locked car is hidden, and its slot asks again on unlocking it.
    if (!carVisual->IsActive()) return;
    auto& car = carVisual->Get<CarManagerForIdle>();
    car.CreateAndInitializeCarWithType(item->carType);
    car.OpenIdleItem(MiniGames::CarMiniGame::CarSaveData::LoadCar(item->carType));
}

}  // namespace Game::Idle
