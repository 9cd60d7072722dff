/*
 * Declares the bridge between the marketing layer and the analytics client. The public static
 * calls let game code report levels and houses without holding an instance, while the private
 * handlers are instance methods because event subscriptions bind to the object.
 */
#pragma once

#include "analytics/core/quenfel.h"
#include "marketing/core/analytics/analytics_report.h"
#include "marketing/core/data_collection/consent_platforms.h"
#include "marketing/core/notification/notification_platforms.h"

/// Turns the marketing layer's events into calls of the analytics client, which owns it. The static operations do
/// nothing that lasts while the client is switched off.
class QuenfelAdapter : public Vornic::Quenfel::Core::IQuenfelAdapter {
public:
    // Preference key under which 1 marks a sent sign-up. Changing it would make existing installs
    // send the event again.
    static constexpr const char* SignUpPrefKey = "Quenfel_IsSignedUpKey";

    QuenfelAdapter();
    void Initialize() override;

    // Can be called repeatedly; each call reads all the config fields afresh.
    static void SetABDataFromRemote();
    static void SetHyperCasualUserData(std::int64_t level);
    // Throws std::out_of_range for an unknown status, but only in hyper-casual games.
    static void SendLevelEvent(int levelProgressIndex, marketing::Analytics::LevelStatus status,
                               const std::string& levelId, std::optional<float> time);
    static void SentHouseCompleteEvent(int progressIndex, int houseId);

private:
    static bool IsSignedUp();
    static void SetIsSignedUp(bool isSignedUp);
    static bool IsGdprCountry();
    static bool IsDataSharable();

    static void SendSignUpEvent(bool isReferred, const std::string& referenceToken);
    static void SendSessionEvent();
    static void SendConsentEvent(std::string_view action, std::string_view type);
    static Vornic::Quenfel::Events::Data::Identifications GetIdentifications();

    void MarketingSDK_OnManagersCreated();
    void RemoteConfig_OnLoadingCompleted();
    void DataCollectionManager_OnATTDialogResult(marketing::DataCollection::ATTStatus status);
    void DataCollectionManager_OnGDPRConsentStatusChanged(marketing::DataCollection::ConsentStatus status);
    void NotificationManager_OnPermissionChanged(marketing::Notification::PermissionStatus status);
    void Analytics_OnLevelUpdated(int level);
    void Analytics_OnABTestDataUpdated(const std::string& testName, const std::string& variantName);
    // Repeats the session event with identifiers and consent flags read afresh.
    void Quenfel_OnNewSession() { SendSessionEvent(); }
};
