/*
 * Runs a belt of cakes to collect, and moves obstacles to and fro. A cake passes from
 * `unUsedCakes` to `movingCakes` as it spawns, and back when it reaches the belt's end
 * uncollected. A collected cake leaves the belt's lists for good, so the store shrinks as cakes
 * are taken and new ones are made once it is empty.
 */
#include "modes/stack/cake_props.h"

#include <cmath>

#include "engine/describe/fields.h"
#include "engine/tween/tween.h"

namespace {

/// The local x at which a cake leaves the belt.
constexpr float kBeltEnd = -7.5f;

}  // namespace

void CakeProductionLine::Describe(engine::Fields<CakeProductionLine>& fields) {
    ENGINE_FIELDS(fields, stackPrefab, upgradeState, cakeShape, cakeColor, moveSpeed, spawnDelay);
}

void CakeProductionLine::OnFirstFrame() {
    // The cakes that the belt carries at once, and a few to make up for those taken, are made now, hidden, rather
    // than as they spawn mid-run.
    constexpr std::size_t kTakenAhead = 3;
    const float apart = moveSpeed * spawnDelay;
    // At a speed of 2.5 and a delay of 1 s the cakes are 2.5 apart, so 3 fill the belt and 6 are
    // made. With no distance between them the division is skipped and 4 are made.
    const auto made = static_cast<std::size_t>(apart > 0 ? std::ceil(-kBeltEnd / apart) : 1) + kTakenAhead;
    unUsedCakes.reserve(made);
    movingCakes.reserve(made);
    while (unUsedCakes.size() < made) {
        CakeStackItem& cake = MakeCake();
        cake.Hide();
        unUsedCakes.emplace_back(cake);
    }
    StartRoutine(SpawnCakes());
}

engine::Routine CakeProductionLine::SpawnCakes() {
    while (true) {
        if (engine::Time::PreciseNow() - lastSpawnTime >= spawnDelay) {
            CakeStackItem& cake = GetCake();
            // A reused cake still lies at the belt's end, so it is put back at the start before it
            // is shown.
            cake.Owner().SetLocalPosition({});
            cake.Show();
            movingCakes.emplace_back(cake);
            // Timed from the actual spawn, so a long frame yields one cake and not a burst to
            // catch up.
            lastSpawnTime = engine::Time::PreciseNow();
        }
        co_await engine::EndOfFrame();
    }
}

CakeStackItem& CakeProductionLine::GetCake() {
    if (!unUsedCakes.empty()) {
        CakeStackItem& cake = *unUsedCakes.front();
        unUsedCakes.erase(unUsedCakes.begin());
        return cake;
    }
    return MakeCake();
}

CakeStackItem& CakeProductionLine::MakeCake() {
    CakeStackItem& cake = stackPrefab.Instantiate(Owner());
    cake.cakeState = upgradeState;
    cake.cakeShape = cakeShape;
    cake.cakeColor = cakeColor;
    cake.Create(engine::kForward);
    // Subscribed once, as the cake is made; reuse does not come through here again.
    cake.OnItemCollected.Subscribe(this, &CakeProductionLine::OnCakeCollected);
    return cake;
}

void CakeProductionLine::OnCakeCollected(const ICollectibleItem& cake) {
    std::erase_if(movingCakes, [&](const auto& moving) { return moving.Get() == &cake; });
}

void CakeProductionLine::OnAfterFrame() {
    const engine::Vec3 step = -Owner().Right() * moveSpeed * engine::Time::Delta();
    for (const auto& cake : movingCakes) cake->Owner().SetLocalPosition(cake->Owner().LocalPosition() + step);

    // The cakes move by the same step and join at the back, so the front one is the furthest along
    // and the search can stop at the first still on the belt.
    while (!movingCakes.empty() && movingCakes.front()->Owner().LocalPosition().x <= kBeltEnd) {
        movingCakes.front()->Hide();
        // Stored before the erase, which drops the belt's own reference.
        unUsedCakes.push_back(movingCakes.front());
        movingCakes.erase(movingCakes.begin());
    }
}

void CakeMovingObstacles::Describe(engine::Fields<CakeMovingObstacles>& fields) {
    ENGINE_FIELDS(fields, moveDistance, time);
}

void CakeMovingObstacles::OnFirstFrame() {
    // Takes `time` for each way and repeats without end.
    engine::Tweens::LocalMove(Owner(), Owner().LocalPosition() + Owner().Right() * moveDistance, time)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
}
