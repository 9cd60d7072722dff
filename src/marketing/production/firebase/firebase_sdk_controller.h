#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/run_static.h"

namespace Vornic::MarketingSDK::Production::FirebaseSDK {

/// The one start of Firebase, for which its analytics, remote-value and push platforms all wait.
class FirebaseSDKController {
public:
    /// Empty until Firebase has answered.
    static inline engine::RunStatic<std::string> InstallationsId, InstallationsToken;

    /// The callback comes once Firebase has started: at once, later, or never when it cannot start.
    static void Initialize(bool dataSharable, const engine::Tracked* owner, std::function<void()> completeCallback);
    static bool IsInitialized() { return *initializeStatus == InitializeStatus::Initialized; }

private:
    enum class InitializeStatus { NotInitialized, InitializeWorking, Initialized };

    static void InitializeFinished();

    static inline engine::RunStatic<InitializeStatus> initializeStatus;
    static inline engine::RunStatic<engine::Event<>> OnInitializeFinished;
    /// A refusal that comes while the start is under way holds over the first caller's flag.
    static inline engine::RunStatic<bool> wasRefused;
};

}  // namespace Vornic::MarketingSDK::Production::FirebaseSDK
