#pragma once

#include "modes/stack/stack_controller.h"
#include "modes/stack/stack_items.h"

class CakeManager;
class RingManager;

namespace RazivaRevorevu::Scripts::Player {

/// The line of cakes. They lean into a turn, and pile up into one tiered cake at the end.
class CakeController : public StackController {
public:
    static void Describe(engine::Fields<CakeController>& fields);

    engine::Event<const std::vector<int>&> CakeStacksCompletedRoad;  ///< The prices to pay out.

    void SetCamera() override;
    void OnCakeStack(const CakeStackItem& item) { AddCake(item.GetCakeData()); }
    void OnCakeHitObstacle() { HitObstacle(); }

private:
    void AddStartPiece() override;
    void Merge(StackPiece& piece) override;
    void CompleteStack() override;
    void AfterLayout() override;

    static CakeData GetStartCakeData() { return {}; }
    void AddCake(const CakeData& look);
    void SaveCakes() const;

    engine::Template<CakeManager> cakeManagerPrefab;
    engine::SpareCopies<CakeManager> spareCakes;
    float deltaMultiplier = 0;  ///< The lean for each unit that the hands are short of their target.
    float maxRigDelta = 0;

    engine::Ref<CakeManager> topCake;  ///< The first to be merged.
};

/// The line of rings. It slows down under a machine, and at the end the first ring's stone grows by all the others.
class RingController : public StackController {
public:
    static void Describe(engine::Fields<RingController>& fields);

    engine::Event<const std::vector<int>&> RingStacksCompletedRoad;  ///< The prices to pay out.

    void SetCamera() override;
    void OnRingStack(const RingStackItem& item) { AddRing(item.GetRingData()); }
    void OnRingHitObstacle() { HitObstacle(); }

private:
    void AddStartPiece() override;
    void Merge(StackPiece& piece) override { RingStackFinish(piece); }
    void CompleteStack() override;
    void OnItemUpgraded(StackPiece& piece) override;

    static RingData GetStartCakeData() { return {}; }
    void AddRing(const RingData& look);
    void SaveRings() const;
    void RingStackFinish(StackPiece& merged);
    engine::Routine Brake();

    engine::Template<RingManager> ringManagerPrefab;
    engine::SpareCopies<RingManager> spareRings;
    float cakeBrakeMultiplier = 0.75f;

    engine::RoutineHandle breakCoroutine;
};

}  // namespace RazivaRevorevu::Scripts::Player
