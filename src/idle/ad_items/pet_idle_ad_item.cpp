/*
 * Lets out one dog for each unlocked step and sends the dogs along random paths. At the start, the
 * stored dogs come out one after another from a routine; a newly unlocked one comes out at once. A
 * dog that reaches the end of its path calls GetRandomSpline, which starts it on the next.
 */
#include "idle/ad_items/pet_idle_ad_item.h"

#include "engine/content/content_value.h"
#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "engine/spline/spline.h"
#include "game/flow/game_manager.h"
#include "idle/count_down_idle_area.h"
#include "idle/extras/dog.h"

namespace Game::Idle::AdItems {
namespace {

constexpr float kSecondsBetweenDogs = 2;

}  // namespace

void PetIdleAdItem::Describe(engine::Fields<PetIdleAdItem>& fields) {
    fields.Base<IdleUpgradeWithAd>();
    ENGINE_FIELDS(fields, petPaths, petsSpeed);
    fields.AfterLoad([](const PetIdleAdItem& area) {
        // With no path, PathCount() is 0 and the remainder in GetRandomSpline would divide by
        // zero.
        if (area.petPaths.empty()) throw engine::ContentFault("the dogs need a path");
    });
}

void PetIdleAdItem::OnCreate() {
    IdleUpgradeWithAd::OnCreate();
    for (const auto& step : UpgradeOrderList) allDogs.emplace_back(step->Get<Dog>());
    // A dog is let out in the middle of a run: its playback and its paths are made now, while the level is built.
    for (const engine::Ref<Dog>& dog : allDogs) dog->Prepare();
    for (const engine::Ref<engine::Spline>& path : petPaths) path->LocalPath();
    if (IsComplete()) placeHolder->Hide();
}

void PetIdleAdItem::OpenUpgradedItem() {
    HideSteps();
    StartRoutine(ReleaseDogs(LastOpenedIndex()));
    ShowProgress();
}

void PetIdleAdItem::ItemCompleted() {
    ReleaseDog(UnlockNextStep());
    HideWhenComplete();
    GameManager::Instance().ClosedAdRewardeds();
    PlayOpenedParticles();
    SetUpgradeList();
}

void PetIdleAdItem::ShowProgress() {
    HideWhenComplete();
    SetUpgradeList();
}

void PetIdleAdItem::HideWhenComplete() {
    if (!IsComplete()) return;
    placeHolder->Hide();
    // The pad stays in its place beside the kennel, and only stops taking the walker.
    countDown->DisableInteraction();
}

engine::Routine PetIdleAdItem::ReleaseDogs(int lastDog) {
    // A stored index of 2 lets dogs out at 0, 2 and 4 seconds; -1 lets out none.
    for (int dog = 0; dog <= lastDog; ++dog) {
        ReleaseDog(dog);
        co_await engine::Seconds(kSecondsBetweenDogs);
    }
}

void PetIdleAdItem::ReleaseDog(int index) {
    const int path = engine::Random().Range(0, PathCount());
    allDogs[index]->Show();
    allDogs[index]->StartMove(*petPaths[path], path);
}

void PetIdleAdItem::GetRandomSpline(int current, Dog& dog) {
    // The offset is at least 1 and below the path count, so the path changes: from path 2 of 3,
    // offsets 1 and 2 give 0 and 1. With a single path the remainder is 0.
    const int path = (current + engine::Random().Range(1, PathCount())) % PathCount();
    dog.StartMove(*petPaths[path], path);
}

}  // namespace Game::Idle::AdItems
