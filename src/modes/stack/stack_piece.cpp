/*
 * Runs a cake or ring on the line: its pulse, its loss to obstacles and holes, and the look put
 * together from the upgrade items below it. A trigger contact goes first to MeetUpgrader, which a
 * subclass supplies, and then to the hole check. OpenLook has to run before OpenState, FindItem or
 * ActiveItems find anything, since it fills the list they read. `current` holds the state and
 * shape that decide which items are shown.
 */
#include "modes/stack/stack_piece.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/runner/feedback/vibration_manager.h"
#include "modes/stack/color_changers.h"

namespace {

/// Forwards, slower than the line, so that a piece goes down within the hole's mouth.
constexpr float kFallSpeed = 4.5f;
/// The size that a pulse starts from, and leaves the piece at.
constexpr float kPulsedScale = 0.9f;

}  // namespace

void StackPiece::Describe(engine::Fields<StackPiece>& fields) {
    ENGINE_FIELDS(fields, hitParticle);
}

void StackPiece::OnDestroy() {
    // After OnHitObstacle the burst hangs beside the piece, not below it, so it has to be
    // destroyed by hand here.
    if (hitParticle && !hitParticle->Owner().IsBelow(Owner())) hitParticle->Owner().Destroy();
}

void StackPiece::Pulse(float ratio, float seconds, engine::Ease ease) {
    // A pulse still running would go on writing the scale, so it ends before the scale is reset.
    StopPulse();
    Owner().SetLocalScale(kPulsedScale);
    // With a ratio of 1.5, x and z go from 0.9 to 1.35 and y stays at 0.9; the second loop brings
    // them back.
    pulse = engine::Tweens::Scale(Owner(), kPulsedScale * engine::Vec3(ratio, 1, ratio), seconds)
                .SetEase(ease)
                .SetLoops(2, engine::LoopType::Yoyo);
}

void StackPiece::OnHitObstacle() {
    // Moved to the piece's parent first, or hiding the piece would hide the burst too.
    hitParticle->Owner().SetParent(Owner().Parent());
    hitParticle->Play();
    Hide();
}

void StackPiece::OnTriggerEnter(engine::Collider& other) {
    // A piece falling into a hole has left the line: an upgrader or a second hole it falls past would show a price
    // the line no longer carries, or drop it twice.
    if (isFalling) return;
    if (MeetUpgrader(other.Owner())) VibrationManager::StartHaptic(HapticType::LightImpact);
    if (other.Owner().Tag() == StackPiece::kHoleTag) FallIntoHole();
}

void StackPiece::FallIntoHole() {
    isFalling = true;
    ItemDropHole.Raise(*this);
    Owner().Get<engine::BoxCollider>().SetTrigger(false);

    auto& body = Owner().Get<engine::Body>();
    // A kinematic body ignores gravity and velocity, so it is released before it is given either.
    body.SetKinematic(false);
    body.useGravity = true;
    body.velocity = Owner().Forward() * kFallSpeed;
}

template <class Kind>
void UpgradablePiece<Kind>::Describe(engine::Fields<UpgradablePiece>& fields) {
    fields.template Base<StackPiece>();
    ENGINE_FIELDS(fields, idleOpenTypes);
}

template <class Kind>
void UpgradablePiece<Kind>::Prepare() {
    std::size_t count = 0;
    Owner().template ForEachBelow<Item>(engine::Hidden::Include, [&count](Item&) { ++count; });
    items.reserve(count);
    activeItems.reserve(count);
    Owner().template ForEachBelow<RazivaRevorevu::Scripts::Collectible::ColorChanger<Kind>>(
        engine::Hidden::Include,
        [](RazivaRevorevu::Scripts::Collectible::ColorChanger<Kind>& changer) { changer.Prepare(); });
}

template <class Kind>
void UpgradablePiece<Kind>::OpenLook(const PieceData<Kind>& data) {
    // Listed in place at their number, as a piece may open its look mid-run.
    std::size_t count = 0;
    Owner().template ForEachBelow<Item>(engine::Hidden::Include, [&count](Item&) { ++count; });
    // Clearing keeps the room that Prepare made, so refilling with the same number of parts
    // allocates nothing.
    items.clear();
    items.reserve(count);
    Owner().template ForEachBelow<Item>(engine::Hidden::Include, [this](Item& item) { items.emplace_back(item); });
    current = data;

    const auto parts = std::ranges::find(idleOpenTypes, current.upgradeType, &ActionType<Kind>::actionType);
    if (parts == idleOpenTypes.end()) {
        throw std::runtime_error(fmt::format("idleOpenTypes lacks {}", engine::NameOf(current.upgradeType)));
    }
    for (const auto& part : parts->disableList) part->SetInLook(false);
    // Only the state of a listed part counts. For a heart piece, a listed state2 part of the
    // default shape stands for the heart part of state2, and GetItem throws if there is none.
    for (const auto& part : parts->enableList) GetItem(part->upgradeType, current.shapeType).SetInLook(true);
}

template <class Kind>
int UpgradablePiece<Kind>::OpenState(UpgradeType state) {
    int opened = 0;
    for (const auto& item : items) {
        // Read afresh at each item: a part shown by an earlier one in this pass is asked as well
        // when its turn comes, and one hidden by it is not.
        if (item->IsActiveItem() && item->OpenUpgradeItem(state, current.shapeType)) ++opened;
    }
    // When no part leads to the state, the piece keeps the one it had.
    if (opened > 0) current.upgradeType = state;
    return opened;
}

template <class Kind>
UpgradeItem<Kind>* UpgradablePiece<Kind>::FindItem(UpgradeType state, ShapeType shape) const {
    for (const auto& item : items) {
        if (item->upgradeType == state && item->shapeType == shape) return item.Get();
    }
    return nullptr;
}

template <class Kind>
UpgradeItem<Kind>& UpgradablePiece<Kind>::GetItem(UpgradeType state, ShapeType shape) const {
    if (Item* item = FindItem(state, shape)) return *item;
    throw std::runtime_error(fmt::format("no item for {} as {}", engine::NameOf(state), engine::NameOf(shape)));
}

template <class Kind>
const std::vector<UpgradeItem<Kind>*>& UpgradablePiece<Kind>::ActiveItems() const {
    activeItems.clear();
    activeItems.reserve(items.size());
    for (const auto& item : items) {
        if (item->IsActiveItem()) activeItems.push_back(item.Get());
    }
    return activeItems;
}

// The templates are defined in this source file, so both kinds are instantiated here for code that
// includes only the header.
template class UpgradablePiece<CakeKind>;
template class UpgradablePiece<RingKind>;
