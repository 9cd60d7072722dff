/*
 * Runs the character's stay in the idle area, where money is paid bit by bit into upgrade items.
 * Arrival stops the road controller and builds the money pile from the balance; each contact with
 * an item may then make one payment, limited by a timer. The isInIdleArea flag is shared by both
 * ways of leaving, so the completion event goes out once per arrival.
 */
#include "game/runner/feedback/vibration_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/player/spline_controller_base.h"
#include "idle/house/idle_upgrade_item.h"
#include "idle/walk/idle_controller.h"
#include "idle/walk/idle_stack_manager.h"
#include "idle/walk/money_spline.h"

void PlayerManager::StartIdleControl(engine::Vec3 idleForward) {
    if (controllerBase) {
        controllerBase->StopPlaying();
        controllerBase->ResetOffsetPosition();
    }
    isInIdleArea = true;

    // Set before the pile is generated, so that the stacks are built with the size of one payment.
    idleStackManager->PerStackBalance = perUpgradeCurrency;
    idleStackManager->GenerateMoneyStack(GetMoney());
    idleController->StartIdle(idleForward);
    if (GetMoney() == 0) IdleMoneyCompleted.Raise();
}

void PlayerManager::ContinueIdleControl() {
    if (isInIdleArea) idleController->StartIdleController();
}

void PlayerManager::StopIdleControl() {
    if (isInIdleArea) idleController->StopIdleController();
}

void PlayerManager::ExitIdleArea() {
    // Clears the flag and tests its old value in one step, so a second call does nothing.
    if (!std::exchange(isInIdleArea, false)) return;
    idleController->EndIdle();
    OnUpgradeCompleted.Raise();
}

void PlayerManager::OnUpgradeComplete(engine::Vec3 finishPoint) {
    const bool wasInIdleArea = std::exchange(isInIdleArea, false);
    // Runs even if the character has already left; only the event depends on the flag.
    idleController->MoveFinishPosition(finishPoint);
    if (wasInIdleArea) OnUpgradeCompleted.Raise();
}

void PlayerManager::AddRewardedMoney(int amount) {
    AddMoney(amount, false);
    idleStackManager->GenerateMoneyStack(GetMoney());
}

void PlayerManager::OnPlayerStayUpgradeItem(IdleUpgradeItem& item) {
    if (item.IsAdsItem()) return IdleMoneySpline->StopMoneyEffect();

    // The last remainder is paid whole or not at all.
    const int money = GetMoney();
    const int left = item.GetItemLeftCurrency();
    // With the default payment of 70: 200 left and 50 owned pays 50; 30 left and 100 owned pays
    // 30; 30 left and 20 owned is refused.
    const int amount = left < perUpgradeCurrency ? left : std::min(perUpgradeCurrency, money);
    if (money < amount || money == 0) {
        item.OnUserExit(false);
        IdleMoneySpline->StopMoneyEffect();
    } else if (engine::Time::Now() - lastUpgradeTime >= perUpgradeTime) {
        PayInto(item, amount);
    }
    if (GetMoney() == 0) IdleMoneyCompleted.Raise();
}

void PlayerManager::PayInto(IdleUpgradeItem& item, int amount) {
    VibrationManager::StartHaptic(HapticType::SoftImpact);
    const bool completed = item.AddCurrency(amount);
    // Passed as false so that spending here does not count against the road's earnings.
    AddMoney(-amount, false);
    idleStackManager->UseStack();
    lastUpgradeTime = engine::Time::Now();

    IdleMoneySpline->UpdateTarget(item.MoneyTarget());
    completed ? IdleMoneySpline->StopMoneyEffect() : IdleMoneySpline->StartMoneyEffect();
}

void PlayerManager::OnPlayerExitUpgradeItem(IdleUpgradeItem&) {
    IdleMoneySpline->StopMoneyEffect();
}
