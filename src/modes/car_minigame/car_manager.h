#pragma once

#include "engine/scene/component.h"
#include "modes/car_minigame/car_save_data.h"
#include "modes/car_minigame/extension_data.h"

namespace MiniGames::CarMiniGame {

namespace Car_Extensions {
class CarDirtyMaker;
class CarPainter;
class CarWasher;
class FancyMaker;
}  // namespace Car_Extensions

/// Owns a car's body, applies what the gates and pits do to it, and keeps the record of that.
class CarManager : public engine::Component, public IExtensible<CarModifyType> {
public:
    using CarTypes = RazivaRevorevu::Scripts::Utils::SerializedDictionary<CarType, engine::Template<engine::Object>>;

    static void Describe(engine::Fields<CarManager>& fields);

    /// The car that the bride is driving, never one of the car park's. Null in the other modes.
    static CarManager* Played();
    /// The stored choice of the car park.
    static CarType CurrentCarType();
    static void SetCurrentCarType(CarType type);

    /// Before each modification, with the time that it takes.
    engine::Event<float, CarModifyType> WaitFor;

    void AddExtension(CarModifyType type, float time) override;
    void AddExtensionWithData(CarModifyType type, float time, const ExtensionData& data) override;
    void StartMugEnterAnim(bool isDirt);
    void StartMugExitAnim(bool isDirt);
    void SaveCar();
    /// Builds the body of the stored choice afresh.
    void ChangeOpenedCar();
    /// Replays a record at once on a freshly built body.
    void OpenIdleItem(const CarData& data);

    const CarData& Record() const { return carData; }

protected:
    void OnFirstFrame() override;
    /// Replaces the body. A type without a template leaves none.
    void CreateAndInitializeCar(CarType type);

private:
    void Replay(CarModifyType modifier, const CarData& data);
    void SetCurrency(int money);
    void ChangeMoneyCount(int change, int total);
    engine::Routine CountMoney(int total);

    CarTypes carList;
    engine::Ref<CarController> carController;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::WorldText> coinCount;

    engine::Ref<engine::Object> wholeCarBody;
    engine::Ref<engine::Object> mudParticlesParent;
    engine::Ref<Car_Extensions::FancyMaker> fancyMaker;
    engine::Ref<Car_Extensions::CarWasher> carWasher;
    engine::Ref<Car_Extensions::CarPainter> carPainter;
    engine::Ref<Car_Extensions::CarDirtyMaker> dirtyMaker;
    CarData carData;
    int currentMoney = 0;  ///< What `coinCount` shows.
    engine::RoutineHandle moneyChange;
};

}  // namespace MiniGames::CarMiniGame
