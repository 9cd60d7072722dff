/*
 * Puts a pool guest on the road and drives its look and animations. Create loads the stack visual,
 * finds the character manager below it and opens one random look. A waiting guest then plays its
 * wait animation, while a moving one goes back and forth between StarMove and TurnAround, each
 * starting the other when its tween completes. The character manager holds no animation state of
 * its own beyond the sit type and passes the rest to the animator.
 */
#include "game/runner/collectible/pool_guest.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "engine/tween/tween.h"

namespace RazivaRevorevu::Scripts::Collectible {

void PoolCharacterManager::Describe(engine::Fields<PoolCharacterManager>& fields) {
    ENGINE_FIELDS(fields, sitType, characters);
}

engine::Animator& PoolCharacterManager::Anim() const {
    return Owner().GetBelow<engine::Animator>();
}

void PoolCharacterManager::SetSitType() {
    Anim().SetInteger("SitType", static_cast<int>(sitType));
}

void PoolCharacterManager::StartCollectibleWaitAnim() {
    // The random offset is set before the trigger, so that it is in place when the animation
    // starts and guests need not move in step.
    Anim().SetFloat("StartOffset", engine::Random().Value());
    Anim().SetTrigger("StartHand");
}

void PoolCharacterManager::StartPoolAnim() {
    // The trigger comes second so that the animator already knows which way to sit.
    SetSitType();
    Anim().SetTrigger("Sit");
}

void PoolCharacterManager::SetIsCheer(bool isCheer) {
    SetSitType();
    Anim().SetBool("isCheer", isCheer);
}

void PoolCharacterManager::SetIsMoving(bool isMoving) {
    Anim().SetBool("isMoving", isMoving);
}

int PoolCharacterManager::OpenRandomCharacter() {
    // Hiding every look first leaves exactly one shown, whichever was open before.
    CloseAllCharacters();
    const int index = engine::Random().Range(0, static_cast<int>(characters.size()));
    // At least one character is needed, as at() throws on an empty list.
    characters.at(static_cast<std::size_t>(index))->Show();
    return index;
}

void PoolCharacterManager::CloseAllCharacters() {
    for (const auto& character : characters) character->Hide();
}

void PoolCollectibleItem::Describe(engine::Fields<PoolCollectibleItem>& fields) {
    fields.Base<StackItemBase>();
    ENGINE_FIELDS(fields, collectibleMoveType, moveDistance, moveSpeed, waitTime);
}

void PoolCollectibleItem::Create(engine::Vec3 forwardOfStage) {
    characterManager = CreateStackVisual(StackCollectibleTypes::Pool).Owner().GetBelow<PoolCharacterManager>();
    characterManager->OpenRandomCharacter();
    // A pacing guest leaves here and keeps its own facing, because that facing is the line it
    // walks along.
    if (collectibleMoveType == MoveType::move) return StarMove();

    characterManager->StartCollectibleWaitAnim();
    Owner().SetForward(forwardOfStage);
}

void PoolCollectibleItem::StarMove() {
    characterManager->SetIsMoving(true);
    // The time is distance over speed, so 6 units at speed 2 take 3 seconds, at an even pace
    // because of the linear ease. The speed must not be zero.
    engine::Tweens::Move(Owner(), Owner().Position() + Owner().Forward() * moveDistance, moveDistance / moveSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { TurnAround(); });
}

void PoolCollectibleItem::TurnAround() {
    characterManager->SetIsMoving(false);
    // Facing backwards makes the next StarMove cover the same distance the other way, which brings
    // the guest back to where it set out.
    const engine::Vec3 back = engine::EulerAngles(engine::LookRotation(-Owner().Forward()));
    engine::Tweens::Rotate(Owner(), back, waitTime).OnComplete([this] { StarMove(); });
}

}  // namespace RazivaRevorevu::Scripts::Collectible
