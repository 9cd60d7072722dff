/*
 * Creates the managers, starts each at its moment and passes news between them. OnCreate builds
 * and connects them, and OnFirstFrame starts the first group and begins looking for a connection.
 * The remaining groups start when the internet is reached and when the first consent check ends.
 * Consent results, pauses, focus changes and frames then go to the managers through one shared
 * list. If OnCreate stops early, the instance is not set to this object and that list stays empty,
 * so the later callbacks have nothing to do.
 */
#include "marketing/core/marketing_sdk.h"

#include <cmath>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "marketing/core/ad_reporter.h"
#include "marketing/core/data_collection/data_collection_manager.h"
#include "marketing/core/notification/notification_manager.h"
#include "marketing/core/remote_config/remote_config_manager.h"
#include "marketing/core/remote_config/remote_configs.h"
#include "marketing/core/ui/info_dialog_panel.h"
#include "marketing/core/utilities/ab_test_controller.h"
#include "marketing/core/utilities/native_controller.h"
#include "marketing/core/utilities/text.h"
#include "marketing/core/utilities/time_manager.h"
#include "marketing/core/utilities/user_utils.h"

namespace Vornic::MarketingSDK::Core {
namespace {

namespace Preferences = engine::Preferences;
using engine::DateTime;

constexpr int kExecutionOrder = -100;
// The log message in CheckInternetConnection spells this out as 1 sec, so the two have to change
// together.
constexpr float kInternetRecheckSeconds = 1;

// These names hold data on players' devices. Under a new flag name, a returning player would count
// as being in the first session again.
constexpr std::string_view kFirstSessionFlagKey = "MarketingSDK_AnalyticsFirstSessionFlag";
constexpr std::string_view kFirstSessionTimeKey = "MarketingSDK_FirstSessionTime";
constexpr std::string_view kFirstSessionDateTimeKey = "MarketingSDK_FirstSessionDateTime";
constexpr std::string_view kLastExperimentIDKey = "MarketingSDK_LastExperimentID";

/// The digits yyMMddHHmm, in UTC.
std::int64_t FirstSessionTime() {
    // Gives 0 when nothing was stored or the text is not a number.
    return Utilities::ParseNumber<std::int64_t>(Preferences::GetString(kFirstSessionTimeKey)).value_or(0);
}

// Ticks below 0 or above the largest date are refused, as is text that is not a number. In those
// cases the current time takes the place of the stored one.
DateTime FirstSessionDateTime() {
    const auto ticks = Utilities::ParseNumber<std::int64_t>(Preferences::GetString(kFirstSessionDateTimeKey));
    const bool isDate = ticks && *ticks >= 0 && *ticks <= DateTime::kMaxTicks;
    return isDate ? DateTime{*ticks, DateTime::Kind::Utc} : DateTime::UtcNow();
}

// Takes a pointer to a member, so the getters share one null check. The result is null while there
// is no facade, and also for a part that CreateManagers has not reached yet.
template <class T>
T* PartOfFacade(std::unique_ptr<T> MarketingSDK::*part) {
    MarketingSDK* facade = MarketingSDK::Instance();
    return facade ? (facade->*part).get() : nullptr;
}

}  // namespace

void MarketingSDK::Describe(engine::Fields<MarketingSDK>& fields) {
    fields.ExecutionOrder(kExecutionOrder);
}

// Constructor and destructor are defaulted here, where the included headers complete the manager
// types that the unique_ptr members have to delete.
MarketingSDK::MarketingSDK() = default;
MarketingSDK::~MarketingSDK() = default;

// Looks the asset up on first use and keeps it. While none has been found, each call searches
// again and returns null, so OnCreate checks the result before anything else uses it.
Settings* MarketingSDK::Settings() {
    if (!*_sdkSettings) _sdkSettings = engine::Content::FindAsset<Core::Settings>(SettingsFileName);
    return _sdkSettings->get();
}

Ads::AdManager* MarketingSDK::Ads() {
    return PartOfFacade(&MarketingSDK::_adManager);
}

AppTracking::AppTrackingManager* MarketingSDK::AppTracking() {
    return PartOfFacade(&MarketingSDK::_appTrackingManager);
}

Analytics::AnalyticsManager* MarketingSDK::Analytics() {
    return PartOfFacade(&MarketingSDK::_analyticsManager);
}

RemoteConfig::RemoteConfigManager* MarketingSDK::RemoteConfig() {
    return PartOfFacade(&MarketingSDK::_remoteConfigManager);
}

Utilities::NativeController* MarketingSDK::Native() {
    return PartOfFacade(&MarketingSDK::_nativeController);
}

DataCollection::DataCollectionManager* MarketingSDK::DataCollectionManager() {
    return PartOfFacade(&MarketingSDK::_dataCollectionManager);
}

Notification::NotificationManager* MarketingSDK::NotificationManager() {
    return PartOfFacade(&MarketingSDK::_notificationManager);
}

Utilities::ABTestController* MarketingSDK::AbTestController() {
    return PartOfFacade(&MarketingSDK::_abTestController);
}

// Asks the device whether it has some network. It does not prove that a server can be reached.
bool MarketingSDK::IsConnectedToInternet() {
    return engine::RunHost().device.Facts().reachability != engine::Reachability::none;
}

void MarketingSDK::OnCreate() {
    if (!Settings()) {
        engine::Log::Error(
            "Could not find Marketing Settings file in Resources folder. You can use top bar menu to create one. "
            "Aborting Marketing SDK initialization!");
        return;
    }
    // Set before the check for a second instance, so that its error message already follows the
    // configured level.
    SDKLog::logLevel = Settings()->logLevel;
    // The duplicate leaves before it creates managers or touches _instance, so the first facade
    // carries on undisturbed.
    if (Instance()) {
        SDKLog::Error("Can only have one Marketing SDK component at a time! Destroying second instance!");
        DestroyComponent();
        return;
    }
    // Set before the managers are made, so the static getters work for handlers of
    // OnManagersCreated.
    _instance = this;
    engine::Scene::KeepAcrossLoads(Owner());

    CreateManagers();
    // No manager has been initialized yet, so a handler can still subscribe to their events
    // without missing the start.
    OnManagersCreated->Raise();
    SubscribeToManagers();
    // Has to come before the first frame, where SDKInitialize reads both the first session flag
    // and the stored time.
    NoteFirstSession();

    // The id is handed over before any manager is initialized, so a service can have it from its
    // first event.
    const std::string& userId = Utilities::UserUtils::UserId();
    _adManager->SetUserId(userId);
    _appTrackingManager->SetCustomerUserId(userId);
    _analyticsManager->SetUserId(userId);
    SDKLog::Info(fmt::format("Marketing SDK created with Version {}.", Version));
}

// The arguments are taken by reference, so a manager passed to another one is shared and not
// copied. The settings are dereferenced unchecked, which is fine only after the test in OnCreate.
template <class T, class... Args>
std::unique_ptr<T> MarketingSDK::CreateManager(Args&... args) {
    return std::make_unique<T>(*this, *Settings(), args...);
}

// The order follows the constructors: the consent manager takes the app group manager by
// reference, and the app tracking manager takes the consent manager.
void MarketingSDK::CreateManagers() {
    _appGroupManager = CreateManager<AppGroup::AppGroupManager>();
    _dataCollectionManager = CreateManager<DataCollection::DataCollectionManager>(*_appGroupManager);
    _adManager = CreateManager<Core::Ads::AdManager>();
    _appTrackingManager = CreateManager<Core::AppTracking::AppTrackingManager>(*_dataCollectionManager);
    _analyticsManager = CreateManager<Core::Analytics::AnalyticsManager>();
    _remoteConfigManager = CreateManager<Core::RemoteConfig::RemoteConfigManager>();
    _notificationManager = CreateManager<Notification::NotificationManager>();
    // The order here is the order in which managers are started and told of changes. Analytics,
    // for instance, hears of a consent result before ads do.
    _allManagers = {_appGroupManager.get(),     _analyticsManager.get(), _remoteConfigManager.get(),
                    _notificationManager.get(), _adManager.get(),        _dataCollectionManager.get(),
                    _appTrackingManager.get()};

    _abTestController = std::make_unique<Utilities::ABTestController>();
    _abTestController->Initialize();
    // Written after the managers have been constructed, so they may rely on the cohort from
    // Initialize on but not in their constructors.
    Settings()->sdkConfigs.ABTestCohort = _abTestController->CurrentCohort();
    _nativeController = std::make_unique<Utilities::NativeController>();
}

// The handlers below hold the analytics manager by reference. That works because the facade owns
// it together with the managers that raise these events.
void MarketingSDK::SubscribeToManagers() {
    auto& analytics = *_analyticsManager;
    auto& consent = *_dataCollectionManager;
    consent.OnGDPRConsentPanelShown.Subscribe(this, [&analytics](DataCollection::GDPRConsentRequirmentReason reason) {
        analytics.LogGenericEventWithParams("ConsentPanelShown",
                                            {{"ConsentRequirmentReason", std::string(engine::NameOf(reason))}});
    });
    // Only an acceptance is logged as an event; a rejection passes without one.
    consent.OnConsentPanelClosed.Subscribe(this, [&analytics](bool accepted) {
        if (accepted) analytics.LogGenericEvent("UserAcceptedConsent");
    });
    consent.OnConsentCheckFinished.Subscribe(this, &MarketingSDK::GDPRController_OnConsentCheckFinished);
    consent.OnATTDialogResult.Subscribe(this, [&analytics](DataCollection::ATTStatus status) {
        analytics.LogGenericEventWithParams("ATTDialogResult", {{"Status", std::string(engine::NameOf(status))}});
    });

    _appTrackingManager->OnConversionValueUpdated.Subscribe(this, &MarketingSDK::AppTracking_OnConversionValueUpdated);
    // Placeholder ads get no reporter, so their impressions do not show up in analytics or
    // attribution as real ones.
    if (!_adManager->IsDummy()) adReporter = std::make_unique<AdReporter>(*_adManager, analytics, *_appTrackingManager);

    _remoteConfigManager->OnLoadingCompleted.Subscribe(this, &MarketingSDK::RemoteConfig_OnLoadingCompleted);
    _remoteConfigManager->OnRemoteFetched.Subscribe(this, [&analytics](bool isInLoading, float fetchTime) {
        analytics.LogGenericEventWithValue("RemoteConfig_Fetched", fetchTime,
                                           Core::Analytics::Parameters{{"IsInLoading", isInLoading}});
    });
}

// Runs its body once per install, as long as the flag stays in the preferences. In later runs
// isFirstSession is left as it was.
void MarketingSDK::NoteFirstSession() {
    if (Preferences::GetInt(kFirstSessionFlagKey) == 1) return;
    Preferences::SetInt(kFirstSessionFlagKey, 1);
    isFirstSession = true;

    const DateTime now = DateTime::UtcNow();
    const DateTime::Parts at = now.ToParts();
    // 5 March 2024, 07:09 UTC is stored as "2403050709". As a number that is more than a 32-bit
    // int can hold, which is why FirstSessionTime reads it as 64 bits.
    Preferences::SetString(kFirstSessionTimeKey, fmt::format("{:02}{:02}{:02}{:02}{:02}", at.year % 100, at.month,
                                                             at.day, at.hour, at.minute));
    // The same instant in full precision, for FirstSessionDateTime, which hands it to the
    // managers.
    Preferences::SetString(kFirstSessionDateTimeKey, std::to_string(now.ticks));
}

void MarketingSDK::OnFirstFrame() {
    // Holds back a facade that found no settings as well as a duplicate, since neither became the
    // instance.
    if (Instance() != this) return;
    // The panel is made before the managers start, because InitializeAfterDelay connects their
    // messages to it. Without a prefab the reference stays empty and that step is left out.
    if (const auto& toast = Settings()->InfoDialogPanelPrefab) {
        _infoDialogPanel = toast.Instantiate();
        _infoDialogPanel->Initialize(*Settings());
        engine::Scene::KeepAcrossLoads(_infoDialogPanel->Owner());
    }
    SDKInitialize();
    StartRoutine(CheckInternetConnection());
}

void MarketingSDK::SDKInitialize() {
    // Given before the start, so the remote config manager already has these values when its
    // Initialize runs. The experiment ID is the one saved by the last run that logged one.
    _remoteConfigManager->SetUserProperties(isFirstSession, FirstSessionTime(),
                                            Preferences::GetString(kLastExperimentIDKey));
    SDKLog::Info("Started Marketing SDK initialization.");
    StartManagers(ManagerInitializeTime::SDKInitialize);
}

// Goes straight on when a network is there, and otherwise looks again every second. Once it has
// found one the routine ends, so a connection lost later does not start the managers again.
engine::Routine MarketingSDK::CheckInternetConnection() {
    SDKLog::Info("Started checking internet connection.");
    while (!IsConnectedToInternet()) {
        SDKLog::Info("No internet connection found rechecking in 1 sec.");
        co_await engine::Seconds(kInternetRecheckSeconds);
    }
    SDKLog::Info("Internet connection exists.");
    StartManagers(ManagerInitializeTime::InternetConnected);
}

void MarketingSDK::StartManagers(ManagerInitializeTime moment) {
    for (ManagerBase* manager : _allManagers) {
        // Each manager gets a routine of its own, so a long delay for one does not hold up the
        // others.
        if (manager->InitializeTime == moment) StartRoutine(InitializeAfterDelay(manager));
    }
}

// A delay of 2.5 waits 2.5 seconds. A delay of -1 turns into 1 and waits one frame, while 0, or a
// value such as -0.4 that rounds to 0, does not wait.
engine::Routine MarketingSDK::InitializeAfterDelay(ManagerBase* manager) {
    const float delay = manager->InitializeDelay;
    if (delay > 0) {
        co_await engine::Seconds(delay);
    } else if (const int frames = static_cast<int>(std::nearbyint(-delay)); frames > 0) {
        co_await engine::Frames(frames);
    }
    // Asked after the wait: a refusal that came meanwhile must not be undone by the start.
    manager->Initialize(_dataCollectionManager->IsDataSharable(), isFirstSession, FirstSessionDateTime());
    if (!_infoDialogPanel) co_return;
    manager->OnShowUserMessage.Subscribe(&*_infoDialogPanel, &UI::InfoDialogPanel::ShowInfoMessage);
}

void MarketingSDK::GDPRController_OnConsentCheckFinished() {
    const bool dataSharable = _dataCollectionManager->IsDataSharable();
    SDKLog::Info(fmt::format("GDPR consent check procedure completed with result {}.",
                             engine::NameOf(_dataCollectionManager->ConsentStatus())));
    SDKLog::Info(fmt::format("After GDPR, data sharing status : {}.", Utilities::TruthText(dataSharable)));

    // The exchange returns the old flag and sets it in one step. The first call gets false and so
    // counts as the first result; later calls get true.
    const bool isFirstResult = !std::exchange(_initialConsentCheckDone, true);
    // Comes before the start below, so a manager that waits for consent knows the answer before
    // its Initialize. Later results end here and start nothing a second time.
    for (ManagerBase* manager : _allManagers) manager->DataSharableChanged(dataSharable);
    if (isFirstResult) StartManagers(ManagerInitializeTime::ConsentResult);
}

void MarketingSDK::RemoteConfig_OnLoadingCompleted() {
    // Read when loading has completed, so that the ad manager gets the fetched cooldown where
    // there is one.
    _adManager->SetInterstitialCooldown(static_cast<float>(*MarketingSDKRemoteConfigs::InterstitialCooldown));

    const std::string& experiment = *MarketingSDKRemoteConfigs::ExperimentID;
    // An experiment is reported in the first session or when it changes. With "A" saved, receiving
    // "A" in a later session logs nothing, whereas "B" logs "Experiment_B" and is saved for the
    // next comparison.
    if (isFirstSession || experiment != Preferences::GetString(kLastExperimentIDKey)) {
        _analyticsManager->LogGenericEvent("Experiment_" + experiment);
        _analyticsManager->SetUserProperty("ExperimentID", experiment);
        Preferences::SetString(kLastExperimentIDKey, experiment);
    }
    // Left until loading has completed, because the notification manager takes its values from the
    // remote config.
    _notificationManager->SetRemoteValues();
    Utilities::TimeManager::Activate();
}

// The event brings no data, so the value and the three counts are read here and sent to analytics
// as text.
void MarketingSDK::AppTracking_OnConversionValueUpdated() {
    const auto& tracking = *_appTrackingManager;
    SDKLog::Info(fmt::format("Sending conversion value params as user property to analytics with the value : {}",
                             tracking.ConversionValueInt()));
    _analyticsManager->SetUserProperty("ConversionValue", std::to_string(tracking.ConversionValueInt()));
    _analyticsManager->SetUserProperty("ConversionBannerCount", std::to_string(tracking.ShownBannerCount()));
    _analyticsManager->SetUserProperty("ConversionInterstitialCount",
                                       std::to_string(tracking.ShownInterstitialCount()));
    _analyticsManager->SetUserProperty("ConversionRewardedCount", std::to_string(tracking.ShownRewardedCount()));
}

void MarketingSDK::OnAfterFrame() {
    for (ManagerBase* manager : _allManagers) manager->DrawInterface();
}

void MarketingSDK::OnPause(bool paused) {
    // Raised ahead of the managers, so that the game can react before the services do. OnFocus
    // keeps the same order.
    OnApplicationPrePause->Raise(paused);
    for (ManagerBase* manager : _allManagers) manager->PauseChanged(paused);
}

void MarketingSDK::OnFocus(bool focused) {
    OnApplicationPreFocus->Raise(focused);
    for (ManagerBase* manager : _allManagers) manager->FocusChanged(focused);
}

void MarketingSDK::OnDestroy() {
    // The managers still exist at this point, so one may use another while it shuts down. They are
    // deleted later, with the facade itself.
    for (ManagerBase* manager : _allManagers) manager->Teardown();
    // A duplicate that is being destroyed must not clear the pointer to the facade still in use.
    if (Instance() == this) _instance = nullptr;
}

}  // namespace Vornic::MarketingSDK::Core
