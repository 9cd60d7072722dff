#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/run_static.h"
#include "marketing/core/manager_base.h"

namespace Vornic::MarketingSDK::Core {

class AdReporter;
// clang-format off
namespace Ads { class AdManager; }
namespace Analytics { class AnalyticsManager; }
namespace AppGroup { class AppGroupManager; }
namespace AppTracking { class AppTrackingManager; }
namespace DataCollection { class DataCollectionManager; }
namespace Notification { class NotificationManager; }
namespace RemoteConfig { class RemoteConfigManager; }
namespace UI { class InfoDialogPanel; }
namespace Utilities { class ABTestController; class NativeController; }
// clang-format on

/// The game's one way to ads, analytics, attribution, consent, remote values and notifications. It creates a manager
/// for each, starts each at its moment, and relays their events to one another.
class MarketingSDK : public engine::Component {
public:
    static void Describe(engine::Fields<MarketingSDK>& fields);

    static constexpr std::string_view Version = "4.4.3";
    static constexpr std::string_view SettingsFileName = "MarketingSettings";

    static inline engine::RunStatic<engine::Event<bool>> OnApplicationPreFocus;
    static inline engine::RunStatic<engine::Event<bool>> OnApplicationPrePause;
    /// Whoever subscribes to a manager from here hears it ahead of the facade.
    static inline engine::RunStatic<engine::Event<>> OnManagersCreated;

    /// Null when the asset is missing.
    static Core::Settings* Settings();
    // Each of these is null while there is no facade.
    static MarketingSDK* Instance() { return _instance->Get(); }
    static Core::Ads::AdManager* Ads();
    static Core::AppTracking::AppTrackingManager* AppTracking();
    static Core::Analytics::AnalyticsManager* Analytics();
    static Core::RemoteConfig::RemoteConfigManager* RemoteConfig();
    static Utilities::NativeController* Native();
    static DataCollection::DataCollectionManager* DataCollectionManager();
    static Notification::NotificationManager* NotificationManager();
    static Utilities::ABTestController* AbTestController();

    static bool IsConnectedToInternet();

    MarketingSDK();
    ~MarketingSDK() override;

    bool IsFirstSession() const { return isFirstSession; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

    template <class T, class... Args>
    std::unique_ptr<T> CreateManager(Args&... args);
    void CreateManagers();
    void SubscribeToManagers();
    void NoteFirstSession();

    void SDKInitialize();
    engine::Routine CheckInternetConnection();
    void StartManagers(ManagerInitializeTime moment);
    engine::Routine InitializeAfterDelay(ManagerBase* manager);

    void GDPRController_OnConsentCheckFinished();
    void RemoteConfig_OnLoadingCompleted();
    void AppTracking_OnConversionValueUpdated();

    static inline engine::RunStatic<engine::Ref<MarketingSDK>> _instance;
    static inline engine::RunStatic<engine::Asset<Core::Settings>> _sdkSettings;

    std::unique_ptr<AppGroup::AppGroupManager> _appGroupManager;
    std::unique_ptr<DataCollection::DataCollectionManager> _dataCollectionManager;
    std::unique_ptr<Core::Ads::AdManager> _adManager;
    std::unique_ptr<Core::AppTracking::AppTrackingManager> _appTrackingManager;
    std::unique_ptr<Core::Analytics::AnalyticsManager> _analyticsManager;
    std::unique_ptr<Core::RemoteConfig::RemoteConfigManager> _remoteConfigManager;
    std::unique_ptr<Notification::NotificationManager> _notificationManager;
    std::unique_ptr<Utilities::ABTestController> _abTestController;
    std::unique_ptr<Utilities::NativeController> _nativeController;
    std::unique_ptr<AdReporter> adReporter;
    std::vector<ManagerBase*> _allManagers;  ///< In the order in which they are started and told.

    engine::Ref<UI::InfoDialogPanel> _infoDialogPanel;
    bool isFirstSession = false;
    bool _initialConsentCheckDone = false;
};

}  // namespace Vornic::MarketingSDK::Core
