#pragma once

#include <stdexcept>

#include "engine/describe/registry.h"

// Each outside SDK is one interface of this folder. Binding a real one means implementing that interface and calling
// Bind after services::RegisterTypes. All calls and all answers are on the main thread.
namespace services {

/// Chooses what stands behind an SDK's interface. The last choice holds.
template <class Sdk, class Implementation>
void Bind(engine::Registry& registry) {
    registry.AddFactory<Implementation, Sdk>(engine::DottedName(typeid(Sdk)));
}

/// The run's one instance of an SDK, made on first use.
template <class Sdk>
Sdk& Get() {
    std::unique_ptr<Sdk>& sdk = engine::RunSingleton<std::unique_ptr<Sdk>>();
    if (!sdk) sdk = engine::RunRegistry().Make<Sdk>(engine::DottedName(typeid(Sdk)));
    if (!sdk) throw std::logic_error("nothing is bound to " + engine::DottedName(typeid(Sdk)));
    return *sdk;
}

/// A callback for an SDK's late answer, which does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(const engine::Tracked* owner, Callback callback) {
    return [alive = owner->GetHandle(), callback](const auto&... answer) {
        if (alive) callback(answer...);
    };
}

}  // namespace services
