#pragma once

#include <vector>

#include "engine/core/run_static.h"
#include "engine/host/host.h"
#include "engine/scene/component.h"

using engine::HapticType;

struct WaveForm {
    static void Describe(engine::Fields<WaveForm>& fields);

    std::vector<int> pattern;  ///< Milliseconds.
    std::vector<int> amplitudes;
};

struct AdvancedHapticData {
    static void Describe(engine::Fields<AdvancedHapticData>& fields);

    WaveForm WaveFormAsset;
};

/// The scene's haptics. Nothing is felt unless the player's stored switch and the global one are both on, nor in a
/// scene without this component.
class VibrationManager : public engine::Component {
public:
    static void Describe(engine::Fields<VibrationManager>& fields);

    /// The global switch.
    static void SetHapticsActive(bool active) { hapticsActive = active; }

    /// A request that comes too soon after the last haptic is dropped.
    static void StartHaptic(HapticType type);
    /// The same, with the gap of the debug options and a clock of its own.
    static void StartHapticWithWaitTime(HapticType type);
    static void AdvancedPattern();
    static void Stop();

private:
    void OnCreate() override { *instance = this; }

    /// Null while nothing may be felt.
    static VibrationManager* IfSwitchedOn();

    static inline engine::RunStatic<engine::Ref<VibrationManager>> instance;
    static inline engine::RunStatic<bool> hapticsActive{true};

    float hapticWaitTime = 0.07f;
    std::vector<AdvancedHapticData> DemoItems;

    float lastHapticTime = 0;
    float lastHapticWaitTime = 0;
};
