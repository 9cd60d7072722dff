#pragma once

#include <vector>

#include "game/runner/gate/gate_base.h"
#include "modes/car_minigame/extension_data.h"

namespace engine {
class TweenPlayer;
}

namespace MiniGames::CarMiniGame::Doors {

/// A priced gate that makes one modification to the car that is being played.
class CarDoor : public GateBase {
public:
    static void Describe(engine::Fields<CarDoor>& fields);

    void Initialize() override;
    void Pass() override;
    void UpdatePriceLabel(int balance);
    /// It can be passed no more.
    void Disable();

    CarModifyType ModifyingType() const { return modifyingType; }

protected:
    using Car = IExtensible<CarModifyType>;
    using Particles = std::vector<engine::Ref<engine::ParticleSystem>>;

    explicit CarDoor(CarModifyType type);

    virtual void CarThoughInside(Car& car);
    /// Hides the price tag together with what it hangs on.
    void HidePriceHolder();

    engine::Ref<PriceTag> priceTag;
    engine::Ref<engine::Collider> collider;
    float timeToFinish = 0;

private:
    CarModifyType modifyingType;
};

class WashingDoor : public CarDoor {
public:
    static void Describe(engine::Fields<WashingDoor>& fields);

    WashingDoor() : CarDoor(CarModifyType::WashIt) {}

private:
    void CarThoughInside(Car& car) override;

    Particles washParticles;
};

/// A door that the car takes along: it is gone once passed.
class VanishingDoor : public CarDoor {
protected:
    using CarDoor::CarDoor;

    void CarThoughInside(Car& car) override;
};

class StripeDoor : public VanishingDoor {
public:
    static void Describe(engine::Fields<StripeDoor>& fields);

    StripeDoor() : VanishingDoor(CarModifyType::PutStripe) {}
};

class FlowerDoor : public VanishingDoor {
public:
    static void Describe(engine::Fields<FlowerDoor>& fields);

    FlowerDoor() : VanishingDoor(CarModifyType::PutOrnament) {}
};

class BalloonsGetter : public CarDoor {
public:
    static void Describe(engine::Fields<BalloonsGetter>& fields);

    BalloonsGetter() : CarDoor(CarModifyType::PutBaloons) {}

private:
    void CarThoughInside(Car& car) override;

    engine::Ref<engine::TweenPlayer> DisableAnim;
};

class CansGetter : public CarDoor {
public:
    static void Describe(engine::Fields<CansGetter>& fields);

    CansGetter() : CarDoor(CarModifyType::PutCans) {}

private:
    void CarThoughInside(Car& car) override;

    engine::Ref<engine::Object> cans;  ///< Stays shown: only its mesh is switched off.
    engine::Ref<engine::MeshRenderer> canMesh;
};

class PaintingDoor : public CarDoor {
public:
    static void Describe(engine::Fields<PaintingDoor>& fields);

    PaintingDoor() : CarDoor(CarModifyType::PaintIt) {}

private:
    void OnCreate() override;
    void CarThoughInside(Car& car) override;

    engine::Asset<ColorListData> colorData;
    ColorNames doorColor = ColorNames::Orange;
    Particles paintParticles;

    PaintData _data;
};

class StickerDoor : public CarDoor {
public:
    static void Describe(engine::Fields<StickerDoor>& fields);

    StickerDoor() : CarDoor(CarModifyType::PutSticker) {}

private:
    void OnCreate() override;
    void CarThoughInside(Car& car) override;

    engine::Asset<StickerDoorData> sticker;
    engine::Ref<engine::SpriteRenderer> doorVisual;

    CoverData _data;
};

/// A row of car doors. Once one is passed the row stays standing, but none of its doors can be passed.
class CarGateGroup : public GateGroupBase {
public:
    static void Describe(engine::Fields<CarGateGroup>& fields);

    void Create() override;
    void UpdatePriceTag(int balance) override;

private:
    void Gate_OnPassed(GateBase& gate) override;

    std::vector<engine::Ref<CarDoor>> _carDoors;
};

}  // namespace MiniGames::CarMiniGame::Doors
