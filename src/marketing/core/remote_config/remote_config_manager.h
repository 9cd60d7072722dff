#pragma once

#include <memory>

#include "engine/core/run_static.h"
#include "marketing/core/manager_base.h"
#include "marketing/core/platform_base.h"
#include "marketing/core/remote_config/remote_config_definition.h"

namespace Vornic::MarketingSDK::Core::RemoteConfig {

/// A service that fills the remote values. It changes none once loading has completed.
class RemoteConfigPlatformBase : public PlatformBase {
public:
    using PlatformBase::PlatformBase;

    /// With the seconds since the platform was created.
    engine::Event<bool /*isInLoading*/, float /*fetchTime*/> OnRemoteFetched;

    virtual void SetUserProperties(bool /*isFirstSession*/, std::int64_t /*firstSessionTime*/,
                                   const std::string& /*lastExperimentID*/) {}
    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool /*dataSharable*/) {}

    bool IsRemoteFetched() const { return isRemoteFetched; }
    bool IsLoadingCompleted() const { return isLoadingCompleted; }
    void SetLoadingCompleted() { isLoadingCompleted = true; }

protected:
    void InitializeFinished();
    void RemoteFetched();

    float _appOpenTime = engine::Time::Now();
    float _fetchStartTime = 0;
    float _totalFetchTime = 0;  ///< Counted from `_appOpenTime`: what the player has waited.

private:
    bool isRemoteFetched = false;
    bool isLoadingCompleted = false;
};

/// Fetches the remote values while the game's loading screen is up.
class RemoteConfigManager : public ManagerBase {
public:
    RemoteConfigManager(engine::Component& monoHandler, Settings& sdkSettings);

    static inline engine::RunStatic<bool> IsLoadingCompleted;
    engine::Event<> OnLoadingCompleted;
    engine::Event<bool /*isInLoading*/, float /*fetchTime*/> OnRemoteFetched;

    bool IsInitialized() const { return remoteConfigPlatform->IsInitialized(); }
    bool IsRemoteFetched() const { return remoteConfigPlatform->IsRemoteFetched(); }
    /// The game's loading screen has ended: from here on the run keeps the values it has.
    void SetLoadingCompleted();
    void SetUserProperties(bool isFirstSession, std::int64_t firstSessionTime, const std::string& lastExperimentID);

    /// Replaces a built-in value by hand, before loading ends. Throws std::invalid_argument for an unknown key or for a
    /// text that does not fit it.
    void SetValue(std::string_view key, std::string_view text);

    void Initialize(bool dataSharable, bool isFirstSession, engine::DateTime firstSessionTime) override;

private:
    void OnDataSharableChanged(bool dataSharable) override { remoteConfigPlatform->DataSharableChanged(dataSharable); }
    void RemoteConfigPlatform_OnRemoteFetched(bool isInLoading, float fetchTime);
    engine::Routine LoadingCompletedCheck();

    std::unique_ptr<RemoteConfigPlatformBase> remoteConfigPlatform;
};

}  // namespace Vornic::MarketingSDK::Core::RemoteConfig
