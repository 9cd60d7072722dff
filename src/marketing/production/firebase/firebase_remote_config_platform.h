#pragma once

#include "marketing/core/remote_config/remote_config_manager.h"
#include "marketing/core/remote_config/remote_fields.h"
#include "services/sdk/firebase_sdk.h"

namespace Vornic::MarketingSDK::Production::RemoteConfig {

/// Fills the remote values from Firebase: first with what an earlier run activated, then with this run's fetch.
class FirebaseRemoteConfigPlatform final : public Core::RemoteConfig::RemoteConfigPlatformBase {
public:
    FirebaseRemoteConfigPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings);

    void Initialize(bool dataSharable) override;
    void DataSharableChanged(bool dataSharable) override;

private:
    void SetDefaults();
    void DefaultsSet();
    void FetchData();
    void FetchComplete(const services::FirebaseSdk::Outcome& outcome);
    void ActivateLastFetch();
    void SetValues();

    services::FirebaseSdk& firebase;
    std::vector<const engine::FieldInfo*> _publicStaticFieldInfos;
};

}  // namespace Vornic::MarketingSDK::Production::RemoteConfig
