/*
 * Carries the news of a passed gate to its group, which passes it on and hides the row. The
 * group's Create has to run first, since it initializes the gates and subscribes to them.
 */
#include "game/runner/gate/gate_base.h"

#include "engine/describe/fields.h"
#include "game/runner/feedback/vibration_manager.h"

namespace RazivaRevorevu::Scripts::Gate {

void GateBase::Describe(engine::Fields<GateBase>& fields) {
    // Added by hand because the content names lack the members' underscore.
    fields.Add("price", &GateBase::_price);
    fields.Add("isGood", &GateBase::_isGood);
    ENGINE_FIELDS(fields, gateType);
}

void GateBase::Pass() {
    OnPassed.Raise(*this);
    // Comes after the listeners, so a change they make through SetIsGood decides which haptic is
    // felt.
    VibrationManager::StartHaptic(_isGood ? HapticType::Success : HapticType::Failure);
}

void GateGroupBase::Describe(engine::Fields<GateGroupBase>& fields) {
    ENGINE_FIELDS(fields, gates);
}

void GateGroupBase::Create() {
    for (const auto& gate : gates) {
        gate->Initialize();
        gate->OnPassed.Subscribe(this, &GateGroupBase::Gate_OnPassed);
    }
}

void GateGroupBase::Gate_OnPassed(GateBase& gate) {
    // Listeners are told while the row is still shown.
    OnPassed.Raise(gate);
    Hide();
}

}  // namespace RazivaRevorevu::Scripts::Gate
