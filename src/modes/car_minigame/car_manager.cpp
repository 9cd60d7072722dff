/*
 * Builds the chosen car's body, changes its looks and keeps a record of the changes. On the road,
 * doors and pits call the AddExtension methods, which raise WaitFor, start a timed effect and note
 * the modifier in carData; SaveCar stores that record at the end. In the car park, OpenIdleItem
 * replays a saved record on a fresh body through the immediate effects. The body has to be built
 * before either path, since that is when the parts that do the work are found. A separate routine
 * counts the displayed money towards its new total.
 */
#include "modes/car_minigame/car_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/save/counting.h"
#include "modes/car_minigame/car_controller.h"
#include "modes/car_minigame/car_surface.h"
#include "modes/car_minigame/fancy_maker.h"

namespace MiniGames::CarMiniGame {

namespace {

constexpr std::string_view kCarTypeKey = "CarType";
constexpr std::string_view kMudParticleTag = "MudParticle";
constexpr std::size_t kPaintChannels = 4;

constexpr int kMoneyPerFrame = 2;
constexpr int kMoneyPerPulse = 20;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.25f;

// Searches depth first, starting with the object itself, and returns the first match, or null if
// there is none.
engine::Object* FindTagged(engine::Object& object, std::string_view tag) {
    if (object.Tag() == tag) return &object;
    for (engine::Object* child : object.Children()) {
        if (engine::Object* found = FindTagged(*child, tag)) return found;
    }
    return nullptr;
}

void Pulse(engine::Object& text) {
    // A pulse that is still running is dropped first, so two never pull at the same scale. The new
    // one ends at 1 from wherever the old one stopped.
    engine::Tweens::Kill(&text);
    engine::Tweens::Sequence(&text)
        .Append(engine::Tweens::Scale(text, kPulseScale, kPulseTime))
        .Append(engine::Tweens::Scale(text, 1.0f, kPulseTime));
}

}  // namespace

void CarManager::Describe(engine::Fields<CarManager>& fields) {
    ENGINE_FIELDS(fields, carList, carController, playerManager, anim, coinCount);
}

// Looked up afresh on every call, so the answer follows the level's current bride. Callers must
// expect null.
CarManager* CarManager::Played() {
    const engine::Ref<PlayerManager> bride = GameManager::Instance().Levels().Girl();
    return bride ? bride->Owner().FindBelow<CarManager>() : nullptr;
}

void CarManager::SetCurrentCarType(CarType type) {
    engine::Preferences::SetString(kCarTypeKey, engine::NameOf(type));
}

CarType CarManager::CurrentCarType() {
    // The type is stored by its name. A missing or unknown name gives DefaultCar, so renaming an
    // enum member loses the choice of players who had saved it.
    return engine::EnumFromName<CarType>(engine::Preferences::GetString(kCarTypeKey)).value_or(CarType::DefaultCar);
}

void CarManager::OnFirstFrame() {
    if (playerManager) {
        playerManager->OnPlayerMoneyChanged.Subscribe(this, &CarManager::ChangeMoneyCount);
        // Shows the starting amount at once; only later changes are counted up or down.
        SetCurrency(playerManager->GetMoney());
    }
    CreateAndInitializeCar(CurrentCarType());
}

void CarManager::ChangeOpenedCar() {
    engine::Log::Info("CreateAndInitializeCar");
    CreateAndInitializeCar(CurrentCarType());
}

void CarManager::CreateAndInitializeCar(CarType type) {
    if (wholeCarBody) wholeCarBody->DestroyNow();
    const auto entry = carList.find(type);
    // A type that is not listed, or is listed without a body, ends here with nothing built.
    if (entry == carList.end() || !entry->second) return;

    wholeCarBody = entry->second.Instantiate(Owner());
    fancyMaker = wholeCarBody->GetBelow<Car_Extensions::FancyMaker>();
    carWasher = wholeCarBody->GetBelow<Car_Extensions::CarWasher>();
    carPainter = wholeCarBody->GetBelow<Car_Extensions::CarPainter>();
    dirtyMaker = wholeCarBody->GetBelow<Car_Extensions::CarDirtyMaker>();
    // Each body has to contain an object with this tag. It stays hidden except between entering
    // and leaving a dirt pit.
    mudParticlesParent = FindTagged(*wholeCarBody, kMudParticleTag);
    mudParticlesParent->Hide();
    // Its looks change at the gates, mid-run: what they set gets its room now.
    carData.modifiers.reserve(engine::EnumOf<CarModifyType>().members.size());
    carData.paintData.reserve(4);  // red, green, blue and alpha
    carWasher->Prepare();
    carPainter->Prepare();
    dirtyMaker->Prepare();
    // Comes last because the controller looks for its wheels in the body that was just built. The
    // controller is optional.
    if (carController) carController->InitializeCarRefs();
}

// On the road.

void CarManager::AddExtension(CarModifyType type, float time) {
    // Raised before the effect starts, so the car slows down as its wash begins.
    WaitFor.Raise(time, type);
    switch (type) {
        case CarModifyType::WashIt:
            carWasher->Wash(time);
            carPainter->Varnish(time);
            // A wash takes the mud off the record too: Mud followed by WashIt leaves only WashIt.
            // Mud picked up later is listed after the wash and so is replayed on top of it.
            std::erase(carData.modifiers, CarModifyType::Mud);
            break;
        case CarModifyType::PutOrnament:
            fancyMaker->AddFancyExtension(OrnamentType::Flower);
            // Asked only after the flower has been added, so that the car park can open the same
            // one through OpenSpecificFlower.
            carData.flower = fancyMaker->OpenedFlower();
            break;
        case CarModifyType::PutStripe: fancyMaker->AddFancyExtension(OrnamentType::Stripe); break;
        case CarModifyType::PutBaloons: fancyMaker->AddFancyExtension(OrnamentType::Balloon); break;
        case CarModifyType::PutCans: fancyMaker->AddFancyExtension(OrnamentType::Can); break;
        case CarModifyType::Mud: dirtyMaker->GetDirty(time); break;
        case CarModifyType::PaintIt:
        case CarModifyType::PutSticker: return;  // These need data.
    }
    // Each modifier is listed once, in the order in which it was first made; passing a second
    // stripe door leaves the list as it is.
    if (std::ranges::find(carData.modifiers, type) == carData.modifiers.end()) carData.modifiers.push_back(type);
}

void CarManager::AddExtensionWithData(CarModifyType type, float time, const ExtensionData& data) {
    WaitFor.Raise(time, type);
    if (type == CarModifyType::PaintIt) {
        // The data has to match the type: PaintIt needs PaintData and PutSticker needs CoverData,
        // otherwise the cast throws std::bad_cast.
        const auto& paint = dynamic_cast<const PaintData&>(data);
        carPainter->Paint(time, paint);
        carData.paintData = {paint.PaintColor.r, paint.PaintColor.g, paint.PaintColor.b, paint.PaintColor.a};
    } else if (type == CarModifyType::PutSticker) {
        const auto& cover = dynamic_cast<const CoverData&>(data);
        carPainter->Cover(time, cover);
        carData.coverDataIndex = cover.id;
    } else {
        return;
    }
    // Paint and sticker replace each other, so the record holds only the later one, at its end:
    // PaintIt, PutStripe and then a sticker door leave PutStripe, PutSticker.
    std::erase(carData.modifiers, CarModifyType::PaintIt);
    std::erase(carData.modifiers, CarModifyType::PutSticker);
    carData.modifiers.push_back(type);
}

void CarManager::StartMugEnterAnim(bool isDirt) {
    if (isDirt) mudParticlesParent->Show();
    anim->SetTrigger("Enter");
}

void CarManager::StartMugExitAnim(bool isDirt) {
    if (isDirt) mudParticlesParent->Hide();
    anim->SetTrigger("Exit");
}

void CarManager::SaveCar() {
    // The money counter stops following the player from here on.
    if (playerManager) playerManager->OnPlayerMoneyChanged.Unsubscribe(this);
    carData.type = CurrentCarType();
    engine::Log::Info("{}", engine::NameOf(carData.type));
    CarSaveData::SaveCar(carData);
}

// In the car park.

void CarManager::OpenIdleItem(const CarData& data) {
    if (!wholeCarBody) return;
    // The order matters: it is the order of the road, so a later modifier is applied over an
    // earlier one.
    for (CarModifyType modifier : data.modifiers) Replay(modifier, data);
}

// Uses the saved data without touching carData or raising WaitFor, so showing a car neither alters
// the record nor slows anything.
void CarManager::Replay(CarModifyType modifier, const CarData& data) {
    switch (modifier) {
        case CarModifyType::WashIt: carWasher->WashImmediate(); return carPainter->VarnishImmediate();
        case CarModifyType::PutStripe: return fancyMaker->AddFancyExtension(OrnamentType::Stripe);
        case CarModifyType::PutOrnament: return fancyMaker->OpenSpecificFlower(data.flower);
        case CarModifyType::PutBaloons: return fancyMaker->AddFancyExtension(OrnamentType::Balloon);
        case CarModifyType::PutCans: return fancyMaker->AddFancyExtension(OrnamentType::Can);
        case CarModifyType::PutSticker: return carPainter->CoverImmediate(data.coverDataIndex);
        case CarModifyType::Mud: return dirtyMaker->DirtyImmediate();
        case CarModifyType::PaintIt:
            const std::vector<float>& paint = data.paintData;
            // A record with fewer than four channels is skipped, and the body keeps the paint it
            // was built with.
            if (paint.size() >= kPaintChannels) carPainter->PaintImmediate(paint[0], paint[1], paint[2], paint[3]);
    }
}

// The money counter.

void CarManager::SetCurrency(int money) {
    currentMoney = money;
    coinCount->SetText(std::to_string(money));
}

void CarManager::ChangeMoneyCount(int /*change*/, int total) {
    // Only one count may run, or two would write the same text. The new one goes on from the
    // amount now shown, not from the previous total.
    moneyChange.Stop();
    moneyChange = StartRoutine(CountMoney(total));
}

engine::Routine CarManager::CountMoney(int total) {
    const int direction = total < currentMoney ? -1 : 1;
    // Multiplying by the direction lets one test serve both ways: the loop runs until the total is
    // reached or overstepped.
    while ((total - currentMoney) * direction > 0) {
        // Pulses when the amount still to gain is a multiple of 20. From 0 to 50 that happens at
        // 10 and at 30; an odd gap never pulses, since steps of 2 keep it odd.
        if (direction > 0 && (total - currentMoney) % kMoneyPerPulse == 0) Pulse(coinCount->Owner());
        // Saturates, so a step near the limit of int stops there and does not overflow.
        SetCurrency(SaturatingAdd(currentMoney, kMoneyPerFrame * direction));
        co_await engine::NextFrame();
    }
    // Corrects an overstep: from 10 to 15 the counter shows 12, 14 and 16, and then settles at 15.
    SetCurrency(total);
}

}  // namespace MiniGames::CarMiniGame
