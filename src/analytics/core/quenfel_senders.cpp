#include "analytics/core/quenfel.h"
#include "analytics/utilities/device_utils.h"
#include "marketing/core/utilities/user_utils.h"

// The facade's typed senders.
namespace Vornic::Quenfel::Core {
namespace {

using namespace Events::Data;
using marketing::Utilities::UserUtils;
using Utilities::DeviceUtils;

bool NotificationsEnabled() {
    return static_cast<Enums::NotificationStatus>(*UserUtils::NotificationStatus) ==
           Enums::NotificationStatus::Authorized;
}

Events::ATTStatus TrackingStatus() {
    return static_cast<Events::ATTStatus>(UserUtils::GetIDFAStatus());
}

}  // namespace

void Quenfel::SendLevelEvent(Long previousLevel, Long currentLevel, Events::ProgressType progressType) {
    SendEvent(LevelData(previousLevel, currentLevel, progressType, std::nullopt));
}

void Quenfel::SendAdImpressionEvent(Text adName, Events::AdType adType, double cpm, Text cpmCurrency, Text network,
                                    Text placementId, Text screenName) {
    SendEvent(AdImpressionData(adName, adType, cpm, cpmCurrency, network, placementId, screenName));
}

void Quenfel::SendClickEvent(Text screenName, Text buttonName) {
    SendEvent(ClickData(screenName, buttonName));
}

void Quenfel::SendConsentEvent(bool isGdprCountry, bool gdpr, Text action, Text type, Text screen) {
    FetchIDFA();
    FetchNotificationStatus();
    SendEvent(ConsentData(isGdprCountry, gdpr, NotificationsEnabled(), TrackingStatus(), action, type, screen));
}

void Quenfel::SendDiffEvent(Text itemId, Text itemType, Long itemAmount, Text reason, Text reasonAction, Long lastValue,
                            Events::DiffType diffType, OptionalText reasonId, std::optional<Long> reasonStep,
                            OptionalText reasonEventUuid, OptionalText transactionId) {
    SendEvent(DiffData(itemId, itemType, itemAmount, reason, reasonAction, lastValue, diffType, reasonId, reasonStep,
                       reasonEventUuid, transactionId));
}

void Quenfel::SendGameEventEvent(Long eventId, Text eventType, Long joinCount, Text joinType, Long missionId,
                                 Text missionStatus, Text missionType, Long totalMissions, Long claimedMissions) {
    SendEvent(EventData(eventId, eventType, joinCount, joinType, missionId, missionStatus, missionType, totalMissions,
                        claimedMissions));
}

void Quenfel::SendEventJoinEvent(Long eventId, Text joinType, Text eventType) {
    SendEvent(EventJoinData(eventId, joinType, eventType));
}

void Quenfel::SendSessionEvent(Identifications identifications, bool isNotificationLogin, Text notificationId,
                               bool isGDPRCountry, bool gdpr, const Text& country, OptionalText username,
                               OptionalText installSource) {
    FetchIDFA();
    FetchNotificationStatus();
    SendEvent(SessionData(*DeviceUtils::IPAddress, identifications, isNotificationLogin, notificationId,
                          country.empty() ? DeviceUtils::GetLocaleCountry() : country,
                          DeviceUtils::OperatingSystemVersion(), NotificationsEnabled(), isGDPRCountry, gdpr,
                          TrackingStatus(), username, installSource));
}

void Quenfel::SendSignUpEvent(bool isReferred, Text referenceToken) {
    SendEvent(SignUpData(*DeviceUtils::IPAddress, isReferred, referenceToken));
}

void Quenfel::SendSocialEvent(Text type, Text action, Text reason, OptionalText detail) {
    SendEvent(SocialData(type, action, reason, detail));
}

void Quenfel::SendTutorialEvent(Long step, Text stepName, Text tutorialName) {
    SendEvent(TutorialData(step, stepName, tutorialName));
}

void Quenfel::SendUpgradeEvent(Text progressionType, Long progressionId, Long progressionLevel,
                               Events::UpgradeType upgradeType) {
    SendEvent(UpgradeData(progressionType, progressionId, progressionLevel, upgradeType));
}

void Quenfel::SendAdErrorEvent(Text logType, const AdErrorMessageData& message) {
    SendEvent(LogData(logType, std::make_shared<AdErrorMessageData>(message)));
}

void Quenfel::SendErrorEvent(Text logType, const ErrorMessageData& message) {
    SendEvent(LogData(logType, std::make_shared<ErrorMessageData>(message)));
}

void Quenfel::SendIAPEvent(Text productName, Text productId, Text productType, double price, Text receiptInfo,
                           OptionalText localCurrency, std::optional<double> localPrice,
                           std::optional<bool> duplicateReceipt, OptionalText screenName) {
    SendEvent(IAPData(productName, productId, productType, price, receiptInfo, localCurrency, localPrice,
                      duplicateReceipt, screenName));
}

void Quenfel::SendBundleJoinEvent(Text bundleId, Text bundleType, Text bundleName, Text screen,
                                  std::optional<std::vector<IAPItemData>> items) {
    SendEvent(BundleJoinData(bundleId, bundleType, bundleName, screen, items));
}

}  // namespace Vornic::Quenfel::Core
