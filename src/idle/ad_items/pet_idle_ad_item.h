#pragma once

#include "idle/ad_items/idle_upgrade_with_ad.h"

namespace engine {
class Spline;
}
class Dog;

namespace Game::Idle::AdItems {

/// The pet area. Each step is one more dog.
class PetIdleAdItem : public IdleUpgradeWithAd {
public:
    static void Describe(engine::Fields<PetIdleAdItem>& fields);

    PetIdleAdItem() { type = AdItemType::Pet; }

    void ItemCompleted() override;
    /// Sends the dog along another path, or along the same when there is only one.
    void GetRandomSpline(int current, Dog& dog);

private:
    void OnCreate() override;
    void OpenUpgradedItem() override;

    engine::Routine ReleaseDogs(int lastDog);
    void ReleaseDog(int index);
    void ShowProgress();
    void HideWhenComplete();
    int PathCount() const { return static_cast<int>(petPaths.size()); }

    std::vector<engine::Ref<engine::Spline>> petPaths;
    float petsSpeed = 0;  ///< Unused: each dog walks at its own speed.

    std::vector<engine::Ref<Dog>> allDogs;
};

}  // namespace Game::Idle::AdItems
