#include "analytics/core/quenfel.h"

#include <nlohmann/json.hpp>

#include "analytics/caching/file_system_event_cacher.h"
#include "analytics/client/client.h"
#include "analytics/core/settings.h"
#include "analytics/events/event_builder.h"
#include "analytics/tracking/amazon_event_tracker.h"
#include "analytics/utilities/app_utils.h"
#include "analytics/utilities/device_utils.h"
#include "engine/describe/registry.h"
#include "engine/engine.h"
#include "engine/host/product.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/tasks.h"
#include "marketing/core/utilities/user_utils.h"

namespace Vornic::Quenfel::Core {
namespace {

using namespace Events::Data;
using Enums::InitializationStatus;
using marketing::Utilities::UserUtils;
using marketing::Utilities::Utils::GenerateUUID;
using Utilities::AppUtils;
using Utilities::DeviceUtils;

constexpr std::string_view TAG = "Quenfel";
constexpr int kExecutionOrder = -99;  // right after the marketing facade
constexpr float kInternetPollSeconds = 2;

Events::MarketName MarketOf(const std::string& storeName) {
    if (storeName.empty()) return Events::MarketName::Unknown;
    return engine::EnumFromName<Events::MarketName>(storeName).value_or(Events::MarketName::AppStore);
}

}  // namespace

void Quenfel::Describe(engine::Fields<Quenfel>& fields) {
    fields.ExecutionOrder(kExecutionOrder);
}

void Quenfel::CheckAndCreateQuenfel() {
    if (Settings::IsActive() && !engine::Scene::Find<Quenfel>()) engine::Object::Create("Quenfel").Add<Quenfel>();
}

void Quenfel::OnCreate() {
    AppUtils::IncrementAppLaunchCount();
    _sessionHelper.emplace();
    QuenfelLogs::Init(Settings::LogLevel(), engine::Time::UnscaledNow());
    if (*_instance) {
        QuenfelLogs::Error("Can only have one Quenfel SDK component at a time! Destroying second instance!", TAG);
        Owner().DestroyNow();
        return;
    }
    _instance = this;
    engine::Scene::KeepAcrossLoads(Owner());

    const AnalyticsClientSettings settings = AnalyticsClientSettings::Load();
    _abTestDataDict = std::make_shared<ABTestMap>();
    _fileSystemEventCacher =
        std::make_shared<Caching::FileSystemEventCacher>(engine::Application::DataFolder(), settings.passPhrase);
    _eventCacherManager = std::make_shared<Caching::EventCacherManager>(_fileSystemEventCacher);
    client = std::make_shared<Client::Client>(settings);
    _eventTracker = std::make_shared<Tracking::DummyEventTracker>();
    _eventTrackerManager.emplace(_eventTracker);
    adapter = engine::RunRegistry().Make<IQuenfelAdapter>(IQuenfelAdapter::kAdapterName);
}

void Quenfel::OnFirstFrame() {
    CreateGlobalData(Settings::GameType());
    _sessionHelper->OnNewSession.Subscribe(this, &Quenfel::SessionHelper_OnNewSession);
    if (adapter) adapter->Initialize();
}

void Quenfel::OnPause(bool paused) {
    _sessionHelper->SetPaused(paused);
}

void Quenfel::OnQuit() {
    _eventTrackerManager->StopTracking();
    _eventTracker->StopTracking();
    _eventTrackerManager.reset();
    _eventTracker.reset();
}

void Quenfel::Initialize(const InitializationCallback& onInitializationComplete) {
    constexpr std::string_view tag = "Initialize";
    switch (*_initializationStatus) {
        case InitializationStatus::None:
            if (Quenfel* self = _instance->Get()) {
                self->StartRoutine(AppUtils::CheckForInternet(kInternetPollSeconds, [self, onInitializationComplete] {
                    self->InitializeAsync(onInitializationComplete);
                }));
            }
            return;
        case InitializationStatus::InProgress: return QuenfelLogs::Info("Initialization in progress", tag);
        case InitializationStatus::Successful: QuenfelLogs::Info("SDK successfully initialized", tag); break;
        case InitializationStatus::Failed: QuenfelLogs::Info("SDK initialization failed", tag); break;
    }
    if (onInitializationComplete) onInitializationComplete(Initialized());
}

void Quenfel::InitializeAsync(const InitializationCallback& onInitializationComplete) {
    if (*_initializationStatus != InitializationStatus::None) return;
    _initializationStatus = InitializationStatus::InProgress;
    client->Initialize(Settings::Environment(), this, [this, onInitializationComplete](bool success) {
        _initializationStatus = success ? InitializationStatus::Successful : InitializationStatus::Failed;
        if (success) {
            OnConfigFetched(*client->AnalyticsConfig());
            CreateGlobalData(Settings::GameType());
        }
        if (onInitializationComplete) onInitializationComplete(Initialized());
    });
}

void Quenfel::OnConfigFetched(const Client::AnalyticsConfig& analyticsConfig) {
    _fileSystemEventCacher->SetMaxEventCountInFile(analyticsConfig.config.batchSize);
    _eventTracker->StopTracking();
    _eventTracker = std::make_shared<Tracking::AmazonEventTracker>(_eventCacherManager, client,
                                                                   analyticsConfig.config.batchTimeoutMs);
    _eventTrackerManager->SetTracker(_eventTracker);
    // Anything but an address would make every session event break its rule.
    if (Events::JSONConverters::IsIPAddress(analyticsConfig.requestIp))
        DeviceUtils::IPAddress = analyticsConfig.requestIp;
    _sessionHelper->SessionIdRenewalIntervalInSeconds = analyticsConfig.config.sessionIdleTimeout;
    if (_globalData) _globalData->ServerRegion = analyticsConfig.bestRegion;
}

void Quenfel::CreateGlobalData(Events::GameType gameType) {
    FetchNotificationStatus();
    UserUtils::GetAdvertisingId([this, gameType](const std::string& advertisingId, bool /*limitAdTracking*/) {
        _globalData.emplace(GlobalValues{.UserId = UserId(),
                                         .SessionId = _sessionHelper->SessionCount(),
                                         .EventUUID = GenerateUUID(),
                                         .AppName = std::string(engine::Product::Name()),
                                         .AppId = GetAppId(),
                                         .MarketName = MarketOf(DeviceUtils::StoreName()),
                                         .IsAdmin = false,
                                         .OsName = DeviceUtils::GetDevicePlatform(),
                                         .DeviceLanguage = DeviceUtils::GetLocaleLanguage(),
                                         .IdfaGpsAdid = advertisingId,
                                         .Idfv = UserUtils::GetVendorId(),
                                         .AppVersion = Settings::AppVersion(),
                                         .GameType = gameType,
                                         .ServerRegion = client->Region() ? client->Region()->region : "",
                                         .AbTestObj = _abTestDataDict});
    });
}

void Quenfel::SessionHelper_OnNewSession() {
    if (_globalData) _globalData->SessionId = _sessionHelper->SessionCount();
    OnNewSession->Raise();
}

// The device answers these at the start of the next frame, so the event that asked goes out with what was known.
void Quenfel::FetchIDFA() {
    Quenfel* self = _instance->Get();
    if (!self) return;
    engine::Tasks::PostToMain(self->GetHandle(), [] {
        UserUtils::GetAdvertisingId([](const std::string& advertisingId, bool /*limitAdTracking*/) {
            if (Quenfel* client = _instance->Get(); client && client->_globalData)
                client->_globalData->IdfaGpsAdid = advertisingId;
        });
    });
}

void Quenfel::FetchNotificationStatus() {
    if (Quenfel* self = _instance->Get())
        engine::Tasks::PostToMain(self->GetHandle(), [] { UserUtils::GetNotificationStatus(); });
}

Text Quenfel::GetAppId() {
    return std::string(engine::Product::Id());
}

Text Quenfel::UserId() {
    return UserUtils::UserId();
}

Text Quenfel::Username() {
    return engine::Preferences::GetString(Constants::USERNAME_CACHE_KEY);
}

void Quenfel::SetUsername(std::string_view username) {
    engine::Preferences::SetString(Constants::USERNAME_CACHE_KEY, username);
}

void Quenfel::SetUserData(std::shared_ptr<UserData> userData, std::shared_ptr<UserDataLite> userDataLite) {
    if (Quenfel* self = _instance->Get()) {
        self->_userData = std::move(userData);
        self->_userDataLite = std::move(userDataLite);
    }
}

void Quenfel::AddOrUpdateABTestData(const ABTestData& abTestData) {
    if (Quenfel* self = _instance->Get()) self->_abTestDataDict->AddOrUpdate(abTestData);
}

void Quenfel::SendEvent(const IAnalyticData& data) {
    Quenfel* self = _instance->Get();
    if (!self) return;
    self->Stamp();
    std::string event;
    if (!self->GenerateEvent(data, event))
        return QuenfelLogs::Error("Coundn't save event because generated event is null", "SendEvent");
    self->_eventCacherManager->CacheEventText(event);
}

void Quenfel::Stamp() {
    // First, as it may start a new session, which sends an event of its own.
    const double sessionLength = _sessionHelper->SessionLength();
    if (_globalData) {
        _globalData->SessionTime = static_cast<Long>(sessionLength);
        _globalData->EventUUID = GenerateUUID();
    }
    for (UserData* user : std::initializer_list<UserData*>{_userData.get(), _userDataLite.get()}) {
        if (user && user->NetworkReachability)
            user->NetworkReachability = engine::RunHost().device.Facts().reachability;
    }
}

bool Quenfel::GenerateEvent(const IAnalyticData& data, std::string& text) const {
    try {
        Events::EventBuilder builder;
        builder.SetContainerData(_globalData ? &*_globalData : nullptr);
        GetRequiredData(data, builder.AddEventData(data));
        return builder.AppendTo(text);
    } catch (const std::exception& error) {
        QuenfelLogs::Error(error.what(), "GenerateEvent");
        return false;
    }
}

void Quenfel::GetRequiredData(const IAnalyticData& data, Events::EventBuilder& builder) const {
    for (const UserDataKind type : data.DependencyTypes()) {
        const UserData& required = GetRequiredDataFromType(type);
        GetRequiredData(required, builder);
        builder.AddEventData(required);
    }
}

const UserData& Quenfel::GetRequiredDataFromType(UserDataKind type) const {
    const UserData* required = type == UserDataKind::UserData ? _userData.get() : _userDataLite.get();
    if (!required) throw std::logic_error("The event needs user data, and none has been set");
    return *required;
}

}  // namespace Vornic::Quenfel::Core
