#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace RazivaRevorevu::Scripts::Player {

/// Sorts a character's trigger contacts by layer and turns them into typed events. It decides nothing itself.
class PlayerCollisionDetector : public engine::Component {
public:
    using Colliders = std::vector<engine::Ref<engine::Collider>>;

    engine::Event<CollectibleItemBase&> OnCollectibleCollected;
    engine::Event<GateBase&> OnPassedFromGate;
    engine::Event<IdleUpgradeItem&> OnStayUpgradeItem;
    engine::Event<IdleUpgradeItem&> OnExitUpgradeItem;
    engine::Event<engine::Vec3> OnUpgradeFinish;  ///< The idle area's exit, with its place.
    engine::Event<bool> OnSmellPassed;            ///< True for a good smell.
    engine::Event<> OnHairChangerPassed;
    engine::Event<> OnDressCleanerPassed;
    engine::Event<> OnBadHairMakerPassed;
    engine::Event<> OnBadDressMakerPassed;
    engine::Event<const Colliders&> OnObstacleHit;  ///< All the colliders of the obstacle's object.
    engine::Event<> ExitIce;
    engine::Event<> EnterIce;
    engine::Event<JumpPlatform&> OnHitJumpPlatform;
    engine::Event<WeddingSwing&> OnEnterSwingPlatform;
    engine::Event<PoolUpgraderBase&> OnEnterPoolUpgrader;
    engine::Event<bool> OnMudSoakedIn;  ///< True for mud, false for water.

private:
    /// An obstacle has a few colliders on its object; the list of the last one hit is kept, in room made up front.
    static constexpr std::size_t kObstacleColliders = 8;

    void OnCreate() override { hitColliders.reserve(kObstacleColliders); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void HitObstacle(const engine::Object& obstacle);
    void CrossIceEdge();
    void HitJumpPad(const engine::Object& object);

    Colliders hitColliders;
    bool isEnteredIce = false;  ///< A stretch of ice is two triggers: the first starts it and the second ends it.
};

}  // namespace RazivaRevorevu::Scripts::Player
