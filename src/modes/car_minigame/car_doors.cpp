/*
 * Turns a passed gate into a change to the played car. Pass runs the base gate, finds the car and
 * calls CarThoughInside, which sends the door's type and duration to the car; paint and sticker
 * doors also send data that they prepare on creation. Most subclasses add only their own effect,
 * such as spraying or hiding. The group passes the balance on to its doors' price tags and
 * switches off the whole row once one door is passed.
 */
#include "modes/car_minigame/car_doors.h"

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_player.h"
#include "game/runner/feedback/price_tag.h"
#include "modes/car_minigame/car_manager.h"

namespace MiniGames::CarMiniGame::Doors {

CarDoor::CarDoor(CarModifyType type) : modifyingType(type) {
    gateType = GateType::Car;
}

void CarDoor::Describe(engine::Fields<CarDoor>& fields) {
    fields.Base<GateBase>();
    ENGINE_FIELDS(fields, priceTag, collider, timeToFinish);
}

void CarDoor::Initialize() {
    GateBase::Initialize();
    priceTag->SetPrice(Price());
    // Stays hidden until UpdatePriceLabel brings a balance that covers the price.
    priceTag->SetEnable(false);
}

// The car is looked for only now: a level's doors are built before its bride is.
void CarDoor::Pass() {
    GateBase::Pass();
    // Played returns null when there is no bride or she has no car; the gate then counts as passed
    // and nothing is modified.
    if (CarManager* car = CarManager::Played()) CarThoughInside(*car);
}

void CarDoor::UpdatePriceLabel(int balance) {
    // An exact match is enough: a price of 50 shows its tag at a balance of 50 but not at 49.
    priceTag->SetEnable(balance >= Price());
}

void CarDoor::Disable() {
    collider->SetEnabled(false);
}

void CarDoor::CarThoughInside(Car& car) {
    // Fits only the types that need no data. CarManager ignores PaintIt and PutSticker on this
    // path, so their doors override this method without calling it.
    car.AddExtension(modifyingType, timeToFinish);
}

void CarDoor::HidePriceHolder() {
    priceTag->Owner().Parent()->Hide();
}

void WashingDoor::Describe(engine::Fields<WashingDoor>& fields) {
    fields.Base<CarDoor>();
    ENGINE_FIELDS(fields, washParticles);
}

void WashingDoor::CarThoughInside(Car& car) {
    CarDoor::CarThoughInside(car);
    for (const auto& spray : washParticles) spray->Play();
}

void VanishingDoor::CarThoughInside(Car& car) {
    CarDoor::CarThoughInside(car);
    Hide();
}

void StripeDoor::Describe(engine::Fields<StripeDoor>& fields) {
    fields.Base<CarDoor>();
}

void FlowerDoor::Describe(engine::Fields<FlowerDoor>& fields) {
    fields.Base<CarDoor>();
}

void BalloonsGetter::Describe(engine::Fields<BalloonsGetter>& fields) {
    fields.Base<CarDoor>();
    ENGINE_FIELDS(fields, DisableAnim);
}

void BalloonsGetter::CarThoughInside(Car& car) {
    CarDoor::CarThoughInside(car);
    DisableAnim->Play();
    HidePriceHolder();
}

void CansGetter::Describe(engine::Fields<CansGetter>& fields) {
    fields.Base<CarDoor>();
    ENGINE_FIELDS(fields, cans, canMesh);
}

void CansGetter::CarThoughInside(Car& car) {
    CarDoor::CarThoughInside(car);
    canMesh->SetEnabled(false);
    HidePriceHolder();
}

void PaintingDoor::Describe(engine::Fields<PaintingDoor>& fields) {
    fields.Base<CarDoor>();
    fields.Add("colorData", &PaintingDoor::colorData).Required();
    ENGINE_FIELDS(fields, doorColor, paintParticles);
}

void PaintingDoor::OnCreate() {
    const ColorPair& paint = colorData->colorList.at(doorColor);
    // The spray and the car take separate colours from the same pair: visualColor is for the
    // particles, applyColor for the bodywork.
    for (const auto& spray : paintParticles) spray->SetColorOverLife(paint.visualColor);
    _data.PaintColor = paint.applyColor;
}

void PaintingDoor::CarThoughInside(Car& car) {
    car.AddExtensionWithData(ModifyingType(), timeToFinish, _data);
}

void StickerDoor::Describe(engine::Fields<StickerDoor>& fields) {
    fields.Base<CarDoor>();
    fields.Add("sticker", &StickerDoor::sticker).Required();
    ENGINE_FIELDS(fields, doorVisual);
}

void StickerDoor::OnCreate() {
    doorVisual->sprite = sticker->stickerDoorSprite;
    // The car wears the texture now, while the id is what CarManager saves, so that the car park
    // can put the same cover on again.
    _data.id = sticker->id;
    _data.CoverTexture = sticker->carCoverTexture;
}

void StickerDoor::CarThoughInside(Car& car) {
    car.AddExtensionWithData(ModifyingType(), timeToFinish, _data);
    Hide();
}

void CarGateGroup::Describe(engine::Fields<CarGateGroup>& fields) {
    fields.Base<GateGroupBase>();
}

void CarGateGroup::Create() {
    GateGroupBase::Create();
    // Every gate of the row has to be a CarDoor: the cast is to a reference, so any other kind
    // throws std::bad_cast.
    for (const auto& gate : gates) _carDoors.emplace_back(dynamic_cast<CarDoor&>(*gate));
}

void CarGateGroup::UpdatePriceTag(int balance) {
    GateGroupBase::UpdatePriceTag(balance);
    for (const auto& door : _carDoors) door->UpdatePriceLabel(balance);
}

void CarGateGroup::Gate_OnPassed(GateBase& /*gate*/) {
    // Includes the door that was just passed. Only the colliders go off, so the row cannot give a
    // second modification but remains visible.
    for (const auto& door : _carDoors) door->Disable();
}

}  // namespace MiniGames::CarMiniGame::Doors
