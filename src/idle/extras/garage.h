#pragma once

#include <vector>

#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "idle/payable_with_ad.h"

namespace Game::Idle::AdItems {
class OtoparkIdleAdItem;
}

/// What the menu needs to know of the car park.
class GarageData {
public:
    /// The slot whose car is offered next. Not stored.
    static inline engine::RunStatic<engine::Ref<Game::Idle::IPayableWithAd>> currentlyInActiveCar;

    static void ChangeCurrentlyInActiveCar(Game::Idle::IPayableWithAd& car) { *currentlyInActiveCar = car; }
    /// Null without a car park.
    static Game::Idle::IPayableWithAd* GetNextCar() { return currentlyInActiveCar->Get(); }

    /// Whether every car is unlocked.
    static bool LoadGarage() { return _allCarsOpened() == 1; }
    static void SaveGarage() { SetAllCarsOpened(1); }
    static void ClearGarage() { SetAllCarsOpened(0); }

private:
    static int _allCarsOpened();
    static void SetAllCarsOpened(int status);
};

/// Counts the car park's unlocked cars, afresh in each level.
class Garage : public engine::Component {
public:
    static void Describe(engine::Fields<Garage>& fields);

private:
    void OnCreate() override;

    void AddAnotherCarToGarage();
    void NameNextCar();

    /// In the order of unlocking, the default car first.
    std::vector<engine::Ref<Game::Idle::AdItems::OtoparkIdleAdItem>> carList;

    std::size_t openedCarCount = 1;
};
