/*
 * Declares the static face that game code calls and the component that stands behind it. The typed
 * senders take plain values, build a record and pass it to SendEvent, so whatever holds for
 * SendEvent holds for them too. Static methods find their state through the two run statics, while
 * the component's own members hold what gets merged into events and the objects that the flush
 * loop also uses. The private hooks follow the component's life: creation, first frame, pause and
 * quit.
 */
#pragma once

#include <functional>

#include "analytics/core/constants.h"
#include "analytics/core/quenfel_logs.h"
#include "analytics/events/economy_records.h"
#include "analytics/events/global_data.h"
#include "analytics/events/log_records.h"
#include "analytics/events/progress_records.h"
#include "analytics/events/session_records.h"
#include "analytics/events/user_data.h"
#include "analytics/tracking/event_tracker.h"
#include "analytics/utilities/session_helper.h"
#include "engine/scene/component.h"

namespace Vornic::Quenfel {
namespace Caching {
// Named without its header, since a shared_ptr member can be declared with an incomplete type.
// Source files that use the cacher have to include its header themselves.
class FileSystemEventCacher;
}
namespace Client {
class Client;
// Needed only as the type of a reference parameter here, as is EventBuilder below.
struct AnalyticsConfig;
}  // namespace Client
namespace Events {
class EventBuilder;
}

namespace Core {

/// The game's side of the client. The game registers a factory for one under kAdapterName.
class IQuenfelAdapter : public engine::Tracked {
public:
    static constexpr const char* kAdapterName = "QuenfelAdapter";

    /// On the client's first frame.
    virtual void Initialize() = 0;
};

/// The analytics client: it stamps each record, caches it as an event, and once it has its configuration sends the
/// cache to the data stream. Sending never fails for the caller, and does nothing while the client is switched off.
class Quenfel : public engine::Component {
    using Text = Events::Data::Text;
    using OptionalText = Events::Data::OptionalText;
    using Long = Events::Data::Long;

public:
    using InitializationCallback = std::function<void(bool success)>;

    // Lets the engine's field system know the component, in the same way as the Describe functions
    // of the settings structs.
    static void Describe(engine::Fields<Quenfel>& fields);
    /// The load-time hook: creates the client when the marketing settings ask for it.
    static void CheckAndCreateQuenfel();

    static constexpr std::string_view Version = "1.1.0";
    /// A resume has started a new session.
    static inline engine::RunStatic<engine::Event<>> OnNewSession;

    // The callback is taken by reference, so whatever must still call it after this returns needs
    // its own copy.
    static void Initialize(const InitializationCallback& onInitializationComplete);
    // Any status but Successful reads as false, so false alone doesn't tell a caller why the
    // client isn't ready.
    static bool Initialized() { return *_initializationStatus == Enums::InitializationStatus::Successful; }
    // Changes the log's shared threshold and needs no instance. A level set before
    // QuenfelLogs::Init is overwritten by the one given to Init.
    static void SetLogLevel(LogLevel logLevel) { QuenfelLogs::SetLogLevel(logLevel); }

    static Text GetAppId();
    static Text UserId();
    static Text Username();
    static void SetUsername(std::string_view username);
    // Both forms come together because each event record names one of the two kinds as the user
    // data that it depends on.
    static void SetUserData(std::shared_ptr<Events::Data::UserData> userData,
                            std::shared_ptr<Events::Data::UserDataLite> userDataLite);
    static void AddOrUpdateABTestData(const Events::Data::ABTestData& abTestData);

    // The typed senders pass a temporary, which is gone once the call returns. Anything needed
    // later must be turned into text or copied before then.
    static void SendEvent(const Events::Data::IAnalyticData& data);

    static void SendLevelEvent(Long previousLevel, Long currentLevel, Events::ProgressType progressType);
    // Texts are taken by value so that a caller can move its strings in and the sender can move
    // them on into the record.
    static void SendAdImpressionEvent(Text adName, Events::AdType adType, double cpm, Text cpmCurrency, Text network,
                                      Text placementId, Text screenName);
    static void SendClickEvent(Text screenName, Text buttonName);
    static void SendConsentEvent(bool isGdprCountry, bool gdpr, Text action, Text type, Text screen);
    static void SendDiffEvent(Text itemId, Text itemType, Long itemAmount, Text reason, Text reasonAction,
                              Long lastValue, Events::DiffType diffType, OptionalText reasonId,
                              std::optional<Long> reasonStep, OptionalText reasonEventUuid, OptionalText transactionId);
    static void SendGameEventEvent(Long eventId, Text eventType, Long joinCount, Text joinType, Long missionId,
                                   Text missionStatus, Text missionType, Long totalMissions, Long claimedMissions);
    // The two texts come in the opposite order to those of SendGameEventEvent, where the event
    // type is first. Both are Text, so the compiler won't notice a swap.
    static void SendEventJoinEvent(Long eventId, Text joinType, Text eventType);
    /// An empty country stands for that of the device's locale.
    static void SendSessionEvent(Events::Data::Identifications identifications, bool isNotificationLogin,
                                 Text notificationId, bool isGDPRCountry, bool gdpr, const Text& country,
                                 OptionalText username, OptionalText installSource);
    static void SendSignUpEvent(bool isReferred, Text referenceToken);
    static void SendSocialEvent(Text type, Text action, Text reason, OptionalText detail);
    static void SendTutorialEvent(Long step, Text stepName, Text tutorialName);
    static void SendUpgradeEvent(Text progressionType, Long progressionId, Long progressionLevel,
                                 Events::UpgradeType upgradeType);
    static void SendAdErrorEvent(Text logType, const Events::Data::AdErrorMessageData& message);
    static void SendErrorEvent(Text logType, const Events::Data::ErrorMessageData& message);
    static void SendIAPEvent(Text productName, Text productId, Text productType, double price, Text receiptInfo,
                             OptionalText localCurrency, std::optional<double> localPrice,
                             std::optional<bool> duplicateReceipt, OptionalText screenName);
    static void SendBundleJoinEvent(Text bundleId, Text bundleType, Text bundleName, Text screen,
                                    std::optional<std::vector<Events::Data::IAPItemData>> items);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void InitializeAsync(const InitializationCallback& onInitializationComplete);
    void OnConfigFetched(const Client::AnalyticsConfig& analyticsConfig);
    void CreateGlobalData(Events::GameType gameType);
    void SessionHelper_OnNewSession();
    // Static like the consent and session senders, which call it and FetchNotificationStatus
    // before they build their records.
    static void FetchIDFA();
    static void FetchNotificationStatus();

    void Stamp();
    /// Appends the event's text; false when it can't be written, which is logged.
    bool GenerateEvent(const Events::Data::IAnalyticData& data, std::string& text) const;
    void GetRequiredData(const Events::Data::IAnalyticData& data, Events::EventBuilder& builder) const;
    // The kind is one that a record returned from DependencyTypes. The result is a reference, so
    // it must not outlive the user data it points to.
    const Events::Data::UserData& GetRequiredDataFromType(Events::Data::UserDataKind type) const;

    // Run statics are not for the flush loop to read, which is why the log keeps its threshold in
    // an atomic instead. The loop works on the shared objects below.
    static inline engine::RunStatic<engine::Ref<Quenfel>> _instance;
    // Kept outside the instance so that Initialized can answer even when no client was created.
    static inline engine::RunStatic<Enums::InitializationStatus> _initializationStatus;

    std::shared_ptr<Events::Data::UserData> _userData;
    std::shared_ptr<Events::Data::UserDataLite> _userDataLite;
    // Empty until it is built, which takes the game type.
    std::optional<Events::Data::GlobalData> _globalData;
    // Holds one entry for each test id, so an update to a known test doesn't add a second one.
    std::shared_ptr<Events::Data::ABTestMap> _abTestDataDict;
    std::optional<Utilities::SessionHelper> _sessionHelper;

    // Shared with the flush loop.
    std::shared_ptr<Caching::FileSystemEventCacher> _fileSystemEventCacher;
    // With shared ownership, a flush that still holds a copy of the pointer keeps the object alive
    // after the component has let go of its own.
    std::shared_ptr<Caching::EventCacherManager> _eventCacherManager;
    std::shared_ptr<Client::Client> client;

    std::shared_ptr<Tracking::IEventTracker> _eventTracker;
    std::optional<Tracking::EventTrackerManager> _eventTrackerManager;
    // The component is the sole owner, so the game must not keep a pointer to the adapter beyond
    // the component's life.
    std::unique_ptr<IQuenfelAdapter> adapter;
};

}  // namespace Core
}  // namespace Vornic::Quenfel
