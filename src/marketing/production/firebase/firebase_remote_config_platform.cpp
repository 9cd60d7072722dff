/*
 * Loads remote config values from Firebase into the game's registered static fields. The steps
 * form a chain of callbacks: the shared controller starts Firebase, SetDefaults registers the
 * fields' defaults, and DefaultsSet applies the values already active and starts a fetch.
 * FetchComplete then has the fetched values activated, after which SetValues runs a second time.
 * Both runs walk the field list collected in SetDefaults, and neither changes a field once loading
 * has completed.
 */
#include "marketing/production/firebase/firebase_remote_config_platform.h"

#include <fmt/format.h>

#include "marketing/core/utilities/text.h"
#include "marketing/production/firebase/firebase_sdk_controller.h"
#include "services/sdk/binding.h"

namespace Vornic::MarketingSDK::Production::RemoteConfig {

using Core::SDKLog;
using Core::Utilities::DateText;
using services::FirebaseSdk;
using services::WhileAlive;

FirebaseRemoteConfigPlatform::FirebaseRemoteConfigPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings)
    : RemoteConfigPlatformBase(monoHandler, sdkSettings), firebase(services::Get<FirebaseSdk>()) {}

void FirebaseRemoteConfigPlatform::Initialize(bool dataSharable) {
    // The controller is shared with the notification platform, so the rest of the setup waits in a
    // callback until Firebase is ready.
    FirebaseSDK::FirebaseSDKController::Initialize(dataSharable, this, [this] { SetDefaults(); });
}

void FirebaseRemoteConfigPlatform::DataSharableChanged(bool dataSharable) {
    FirebaseSDK::FirebaseSDKController::DataSharableChanged(dataSharable);
    firebase.SetAnalyticsCollection(dataSharable);
}

void FirebaseRemoteConfigPlatform::SetDefaults() {
    // Collected before anything else because the defaults and each later SetValues depend on this
    // list. If it is empty, the chain ends here: there is no fetch and InitializeFinished is not
    // called.
    _publicStaticFieldInfos = Core::RemoteConfig::GetRemoteFields();
    if (_publicStaticFieldInfos.empty()) {
        SDKLog::Warning(
            "Could not find any class with RemoteConfigDefinitionClass attribute, stopping Firebase remote config "
            "initialization.");
        return;
    }
    firebase.SetRemoteDefaults(Core::RemoteConfig::GetDefaultValuesDictionary(_publicStaticFieldInfos),
                               WhileAlive(this, [this] { DefaultsSet(); }));
}

void FirebaseRemoteConfigPlatform::DefaultsSet() {
    SDKLog::Info("Firebase, remote config configured and ready.");
    // Must come after the defaults are registered. It gives the fields usable values without
    // waiting for the network.
    SetValues();
    FetchData();
    InitializeFinished();
    SDKLog::Info("Firebase, remote config initialized.");
}

void FirebaseRemoteConfigPlatform::FetchData() {
    SDKLog::Info("Firebase, fetching data...");
    firebase.FetchRemoteValues(
        WhileAlive(this, [this](const FirebaseSdk::Outcome& outcome) { FetchComplete(outcome); }));
}

// A cancelled or failed fetch is only logged, and so is one that comes after loading. No branch
// returns early, so each outcome goes on to ActivateLastFetch and RemoteFetched.
void FirebaseRemoteConfigPlatform::FetchComplete(const FirebaseSdk::Outcome& outcome) {
    SDKLog::Info("Firebase, fetch completed.");
    if (IsLoadingCompleted()) SDKLog::Warning("Canceling fetch result due to already completed loading screen.");
    if (outcome.cancelled) {
        SDKLog::Info("Firebase, fetch canceled.");
    } else if (!outcome.errors.empty()) {
        SDKLog::Error("Firebase, fetch encountered an error.");
        for (const auto& error : outcome.errors) SDKLog::Error(error.text);
    } else {
        SDKLog::Info("Firebase, fetch completed successfully.");
    }
    // Even a late fetch is activated: the next run starts with it.
    ActivateLastFetch();
    RemoteFetched();
}

void FirebaseRemoteConfigPlatform::ActivateLastFetch() {
    // The decision rests on the status that Firebase keeps for its last fetch, not on the outcome
    // passed to FetchComplete. Only Success activates values; the other states are logged and
    // leave the fields alone.
    const FirebaseSdk::FetchInfo fetch = firebase.LastFetch();
    switch (fetch.status) {
        case FirebaseSdk::FetchStatus::Success:
            // The time is turned into text now and stored in the callback, since the local fetch
            // is gone by the time activation ends.
            return firebase.ActivateRemoteValues(WhileAlive(this, [this, time = DateText(fetch.fetchTime)] {
                SDKLog::Info(fmt::format("Firebase, remote data loaded and ready (last fetch time {}).", time),
                             "ActivateLastFetch");
                SetValues();
            }));
        case FirebaseSdk::FetchStatus::Throttled:
            return SDKLog::Error("Firebase, fetch throttled until " + DateText(fetch.throttledUntil));
        case FirebaseSdk::FetchStatus::Failed: return SDKLog::Error("Firebase, fetch failed for unknown reason!");
        case FirebaseSdk::FetchStatus::Pending: return SDKLog::Warning("Firebase, latest fetch call still pending.");
    }
}

void FirebaseRemoteConfigPlatform::SetValues() {
    SDKLog::Info("Firebase, set values triggered.");
    // Values that arrive after the loading screen are not applied, so the fields do not change
    // under a running game.
    if (IsLoadingCompleted()) {
        SDKLog::Info("Canceling set values due to already completed loading screen.");
        return;
    }
    for (const engine::FieldInfo* field : _publicStaticFieldInfos) {
        // Firebase looks a value up by the field's own name, so renaming a field also changes its
        // remote key. Without a remote value the field is skipped.
        const std::optional<std::string> text = firebase.RemoteValue(std::string(field->name));
        try {
            if (text) Core::RemoteConfig::SetRemoteField(*field, *text);
        } catch (const std::invalid_argument& error) {
            SDKLog::Error(
                fmt::format("\"{}\" value is not valid which coming from Firebase. Value : {}, Exception : {}",
                            field->name, *text, error.what()));
        }
    }
}

}  // namespace Vornic::MarketingSDK::Production::RemoteConfig
