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

    /// The callback, if any, comes once Firebase has started: at once, later, or never when it cannot start.
    static void Initialize(bool dataSharable, const engine::Tracked* owner, std::function<void()> completeCallback);
    /// A change that comes while the start is under way holds over the flag that it began with.
    static void DataSharableChanged(bool dataSharable) { isDataSharable = dataSharable; }
    static bool IsInitialized() { return *initializeStatus == InitializeStatus::Initialized; }

private:
    enum class InitializeStatus { NotInitialized, InitializeWorking, Initialized };

    static void InitializeFinished();

    static inline engine::RunStatic<InitializeStatus> initializeStatus;
    static inline engine::RunStatic<engine::Event<>> OnInitializeFinished;
    static inline engine::RunStatic<bool> isDataSharable;
};

}  // namespace Vornic::MarketingSDK::Production::FirebaseSDK
