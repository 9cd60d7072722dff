/*
 * Carries remote values from a service's platform to the game, in step with the loading screen.
 * The manager creates the platform named in the settings, starts it through Initialize, and passes
 * its fetch event on to its own subscribers. SetLoadingCompleted marks the end of loading in both
 * objects; a fetch that ends later is still announced, but with isInLoading false.
 */
#include "marketing/core/remote_config/remote_config_manager.h"

#include <stdexcept>

#include "marketing/core/platform_factory.h"
#include "marketing/core/remote_config/remote_fields.h"

namespace Vornic::MarketingSDK::Core::RemoteConfig {
namespace {

constexpr float kStartDelaySeconds = 1;
constexpr float kLongestLoadingSeconds = 10;

}  // namespace

// Hides the base method of the same name, so that the start time is stored before
// OnInitializeFinished reaches its subscribers.
void RemoteConfigPlatformBase::InitializeFinished() {
    _fetchStartTime = engine::Time::Now();
    PlatformBase::InitializeFinished();
}

void RemoteConfigPlatformBase::RemoteFetched() {
    // Set before the event is raised, because the manager's handler checks it. A platform created
    // at 2.0 s whose fetch ends at 5.5 s reports 3.5 s.
    isRemoteFetched = true;
    _totalFetchTime = engine::Time::Now() - _appOpenTime;
    OnRemoteFetched.Raise(!isLoadingCompleted, _totalFetchTime);
}

RemoteConfigManager::RemoteConfigManager(engine::Component& monoHandler, Settings& sdkSettings)
    : ManagerBase(monoHandler, sdkSettings, ManagerInitializeTime::SDKInitialize, kStartDelaySeconds),
      remoteConfigPlatform(CreatePlatform<RemoteConfigPlatformBase, Dummy::RemoteConfig::DummyRemoteConfigPlatform>(
          settings.RemoteConfigPlatformTypeName, MonoHandler, settings)) {
    // Subscribed before Initialize can be called, so that even a fetch that ends at once is heard.
    remoteConfigPlatform->OnRemoteFetched.Subscribe(this, &RemoteConfigManager::RemoteConfigPlatform_OnRemoteFetched);
    SDKLog::Info("Remote Config Manager created.");
    MonoHandler.StartRoutine(LoadingCompletedCheck());
}

engine::Routine RemoteConfigManager::LoadingCompletedCheck() {
    // Nothing is cancelled or completed when the time is up; a flag that is still unset only
    // brings a warning in the log.
    co_await engine::Seconds(kLongestLoadingSeconds);
    if (!*IsLoadingCompleted) SDKLog::Warning("Loading completed flag not set for Remote Config Manager!");
}

void RemoteConfigManager::Initialize(bool dataSharable, bool, engine::DateTime) {
    SDKLog::Info("Initializing Remote Config Manager.");
    remoteConfigPlatform->Initialize(dataSharable);
}

void RemoteConfigManager::RemoteConfigPlatform_OnRemoteFetched(bool isInLoading, float fetchTime) {
    if (!IsRemoteFetched()) SDKLog::Error("IsRemoteFecthed must be true after OnRemoteFetched event.");
    SDKLog::Info("Remote config fetched.");
    OnRemoteFetched.Raise(isInLoading, fetchTime);
}

void RemoteConfigManager::SetLoadingCompleted() {
    // Both flags are set before the event, so its subscribers already find loading completed in
    // the manager and in the platform.
    IsLoadingCompleted = true;
    remoteConfigPlatform->SetLoadingCompleted();
    OnLoadingCompleted.Raise();
}

void RemoteConfigManager::SetUserProperties(bool isFirstSession, std::int64_t firstSessionTime,
                                            const std::string& lastExperimentID) {
    remoteConfigPlatform->SetUserProperties(isFirstSession, firstSessionTime, lastExperimentID);
}

void RemoteConfigManager::SetValue(std::string_view key, std::string_view text) {
    std::vector<const engine::FieldInfo*> fields = GetRemoteFields();
    // Keeps every field with this key, so a name that two marked classes share is set in both.
    std::erase_if(fields, [key](const engine::FieldInfo* field) { return field->name != key; });
    if (fields.empty()) throw std::invalid_argument(fmt::format("there is no remote value named '{}'", key));
    for (const engine::FieldInfo* field : fields) SetRemoteField(*field, text);
}

}  // namespace Vornic::MarketingSDK::Core::RemoteConfig
