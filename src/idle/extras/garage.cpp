/*
 * Counts opened cars to tell the menu which slot comes next, and stores when all are open.
 */
#include "idle/extras/garage.h"

#include "engine/describe/fields.h"
#include "engine/storage/preferences.h"
#include "idle/ad_items/otopark_idle_ad_item.h"

namespace {

constexpr std::string_view kAllCarsOpened = "GarageStatus";

}  // namespace

int GarageData::_allCarsOpened() {
    return engine::Preferences::GetInt(kAllCarsOpened);
}

void GarageData::SetAllCarsOpened(int status) {
    engine::Preferences::SetInt(kAllCarsOpened, status);
}

void Garage::Describe(engine::Fields<Garage>& fields) {
    ENGINE_FIELDS(fields, carList);
}

void Garage::OnCreate() {
    for (const auto& slot : carList) slot->OnOpened.Subscribe(this, &Garage::AddAnotherCarToGarage);
    NameNextCar();
}

void Garage::AddAnotherCarToGarage() {
    // With three slots the count starts at 1, so the second OnOpened brings it to 3 and saves;
    // NameNextCar then leaves the last named slot in place.
    if (++openedCarCount == carList.size()) GarageData::SaveGarage();
    NameNextCar();
}

void Garage::NameNextCar() {
    if (openedCarCount < carList.size()) GarageData::ChangeCurrentlyInActiveCar(*carList[openedCarCount]);
}
