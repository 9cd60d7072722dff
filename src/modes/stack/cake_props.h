#pragma once

#include <vector>

#include "modes/stack/stack_items.h"

/// A conveyor that sends cakes across the road, towards its own left.
class CakeProductionLine : public engine::Component {
public:
    static void Describe(engine::Fields<CakeProductionLine>& fields);

private:
    using ICollectibleItem = RazivaRevorevu::Scripts::Collectible::ICollectibleItem;

    void OnFirstFrame() override;
    void OnAfterFrame() override;

    engine::Routine SpawnCakes();
    /// One that has left the belt, or else a new one.
    CakeStackItem& GetCake();
    CakeStackItem& MakeCake();
    void OnCakeCollected(const ICollectibleItem& cake);

    engine::Template<CakeStackItem> stackPrefab;
    CakeKind::UpgradeType upgradeState{};
    CakeKind::ShapeType cakeShape{};
    CakeKind::ColorType cakeColor = CakeKind::ColorType::defaultColor;
    float moveSpeed = 0;
    float spawnDelay = 0;

    std::vector<engine::Ref<CakeStackItem>> movingCakes;
    std::vector<engine::Ref<CakeStackItem>> unUsedCakes;
    double lastSpawnTime = 0;
};

/// An obstacle that slides to its right and back for ever.
class CakeMovingObstacles : public engine::Component {
public:
    static void Describe(engine::Fields<CakeMovingObstacles>& fields);

private:
    void OnFirstFrame() override;

    float moveDistance = 0;
    float time = 1;  ///< For one way.
};
