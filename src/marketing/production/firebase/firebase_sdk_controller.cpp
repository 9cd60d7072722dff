/*
 * Starts Firebase once for the callers that need it, and keeps their callbacks until it is ready.
 * Initialize stores the analytics flag and begins the dependency check; its answer leads to
 * InitializeFinished, which runs the waiting callbacks. The state is static and shared by all
 * callers.
 */
#include "marketing/production/firebase/firebase_sdk_controller.h"

#include <fmt/format.h>

#include "marketing/core/sdk_log.h"
#include "services/sdk/binding.h"
#include "services/sdk/firebase_sdk.h"

namespace Vornic::MarketingSDK::Production::FirebaseSDK {

using Core::SDKLog;
using services::FirebaseSdk;

void FirebaseSDKController::Initialize(bool dataSharable, const engine::Tracked* owner,
                                       std::function<void()> completeCallback) {
    if (IsInitialized()) {
        if (completeCallback) completeCallback();
        return;
    }
    // Subscribed before the check begins, so that even an immediate answer finds the callback
    // waiting.
    if (completeCallback) OnInitializeFinished->Subscribe(owner, std::move(completeCallback));
    DataSharableChanged(dataSharable);
    if (*initializeStatus == InitializeStatus::InitializeWorking) return;

    initializeStatus = InitializeStatus::InitializeWorking;
    SDKLog::Info("Firebase CheckAndFixDependenciesAsync method is being called.");
    services::Get<FirebaseSdk>().CheckDependencies([](FirebaseSdk::DependencyStatus status) {
        if (status != FirebaseSdk::DependencyStatus::Available) {
            SDKLog::Error(fmt::format("Could not resolve all Firebase dependencies: {}", engine::NameOf(status)),
                          "Initialize");
            // The status stays at InitializeWorking, so later calls add their callback but begin
            // no second check.
            return;
        }
        services::Get<FirebaseSdk>().SetAnalyticsCollection(*isDataSharable);
        InitializeFinished();
    });
}

void FirebaseSDKController::InitializeFinished() {
    SDKLog::Info("Firebase Initialize Finished");
    // Set before the event is raised, so a callback that calls Initialize again is answered at
    // once.
    initializeStatus = InitializeStatus::Initialized;
    FirebaseSdk& firebase = services::Get<FirebaseSdk>();
    firebase.GetInstallationId([](const std::string& id) {
        InstallationsId = id;
        SDKLog::Info("Firebase Installations Id : " + id, "InitializeFinished");
    });
    firebase.GetInstallationToken([](const std::string& token) { InstallationsToken = token; });
    OnInitializeFinished->Raise();
    OnInitializeFinished->Clear();
}

}  // namespace Vornic::MarketingSDK::Production::FirebaseSDK
