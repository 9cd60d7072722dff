/*
 * Routes trigger contacts by the layer of the object touched. Pickups, gates, hazards and pads are
 * reported on entry, while the idle area's upgrade items are handled for as long as contact lasts
 * and again when it ends. Where an event carries a component, an object without that component
 * raises nothing. Between contacts only the ice state and the colliders of the last obstacle are
 * kept.
 */
#include "game/runner/player/player_collision_detector.h"

#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/runner/collectible/collectible_item_base.h"
#include "game/runner/feedback/vibration_manager.h"
#include "game/runner/gate/gate_base.h"
#include "idle/house/idle_upgrade_item.h"
#include "modes/pool/pool_upgraders.h"
#include "modes/props/jump_platform.h"
#include "modes/props/wedding_swing.h"

namespace RazivaRevorevu::Scripts::Player {

namespace {

/// Raises the event with the object's T, if it has one.
template <class T>
void RaiseFor(const engine::Object& object, const engine::Event<T&>& event) {
    if (T* component = object.Find<T>()) event.Raise(*component);
}

}  // namespace

void PlayerCollisionDetector::OnTriggerEnter(engine::Collider& other) {
    const engine::Object& object = other.Owner();
    switch (object.Layer()) {
        case Layers::Collectible: return RaiseFor(object, OnCollectibleCollected);
        case Layers::Gate: return RaiseFor(object, OnPassedFromGate);
        case Layers::Obstacle: return HitObstacle(object);
        case Layers::GoodSmell: return OnSmellPassed.Raise(true);
        case Layers::BadSmell: return OnSmellPassed.Raise(false);
        case Layers::HairChanger: return OnHairChangerPassed.Raise();
        case Layers::DressCleaner: return OnDressCleanerPassed.Raise();
        case Layers::BadHair: return OnBadHairMakerPassed.Raise();
        case Layers::BadDress: return OnBadDressMakerPassed.Raise();
        case Layers::Mud: return OnMudSoakedIn.Raise(true);
        case Layers::WaterPit: return OnMudSoakedIn.Raise(false);
        case Layers::Ice: return CrossIceEdge();
        case Layers::Jump: return HitJumpPad(object);
        case Layers::Swing: return RaiseFor(object, OnEnterSwingPlatform);
        case Layers::Pool: return RaiseFor(object, OnEnterPoolUpgrader);
        default: return;
    }
}

// Runs repeatedly while contact lasts, so the item's OnUserEnter and the event repeat as well. The
// item is told first, then the subscribers.
void PlayerCollisionDetector::OnTriggerStay(engine::Collider& other) {
    engine::Object& object = other.Owner();
    if (object.Layer() != Layers::IdleUpgradeItem) return;

    if (auto* item = object.Find<IdleUpgradeItem>()) {
        item->OnUserEnter();
        OnStayUpgradeItem.Raise(*item);
    }
    // Tested apart from the item, so an exit needs no IdleUpgradeItem. Subscribers get its
    // position before it is hidden.
    if (object.Tag() == "Finish") {
        OnUpgradeFinish.Raise(object.Position());
        object.Hide();
    }
}

void PlayerCollisionDetector::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().Layer() != Layers::IdleUpgradeItem) return;
    if (auto* item = other.Owner().Find<IdleUpgradeItem>()) {
        item->OnUserExit(true);
        OnExitUpgradeItem.Raise(*item);
    }
}

// One list is refilled for each hit, so a subscriber that needs the colliders later must copy them
// before the next obstacle overwrites it.
void PlayerCollisionDetector::HitObstacle(const engine::Object& obstacle) {
    hitColliders.clear();
    for (const auto& component : obstacle.Components()) {
        if (auto* collider = engine::ComponentAs<engine::Collider>(component.get()))
            hitColliders.emplace_back(collider);
    }
    OnObstacleHit.Raise(hitColliders);
    VibrationManager::StartHaptic(HapticType::Failure);
}

// The first edge finds false, raises EnterIce and stores true; the second raises ExitIce and
// stores false. Both edges are on the same layer, so only their order tells them apart.
void PlayerCollisionDetector::CrossIceEdge() {
    (isEnteredIce ? ExitIce : EnterIce).Raise();
    isEnteredIce = !isEnteredIce;
}

void PlayerCollisionDetector::HitJumpPad(const engine::Object& object) {
    auto* pad = object.Find<JumpPlatform>();
    if (!pad) return;
    // The pad reacts before the subscribers hear of the jump.
    pad->OnPlayerPass();
    OnHitJumpPlatform.Raise(*pad);
}

}  // namespace RazivaRevorevu::Scripts::Player
