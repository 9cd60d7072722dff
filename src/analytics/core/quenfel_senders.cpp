/*
 * Turns plain arguments into records and hands each to SendEvent. Most senders only move their
 * texts into the record, but the consent, session and sign-up ones also add device state that the
 * caller doesn't supply. None of them checks its arguments, since the limits on a value are
 * declared where the record describes its keys.
 */
#include "analytics/core/quenfel.h"

#include <utility>

#include "analytics/utilities/device_utils.h"
#include "marketing/core/utilities/user_utils.h"

// The facade's typed senders.
namespace Vornic::Quenfel::Core {
namespace {

using namespace Events::Data;
using marketing::Utilities::UserUtils;
using Utilities::DeviceUtils;

// Only Authorized counts as enabled, so every other status reaches the event as the same plain
// false.
bool NotificationsEnabled() {
    return static_cast<Enums::NotificationStatus>(*UserUtils::NotificationStatus) ==
           Enums::NotificationStatus::Authorized;
}

// The cast carries the number over with no mapping, so the values of ATTStatus must stay in step
// with what GetIDFAStatus returns. Reordering them would change what is reported.
Events::ATTStatus TrackingStatus() {
    return static_cast<Events::ATTStatus>(UserUtils::GetIDFAStatus());
}

}  // namespace

void Quenfel::SendLevelEvent(Long previousLevel, Long currentLevel, Events::ProgressType progressType) {
    // The record's last value has no parameter in this sender and is left empty. A caller that has
    // one can build a LevelData and pass it to SendEvent.
    SendEvent(LevelData(previousLevel, currentLevel, progressType, std::nullopt));
}

void Quenfel::SendAdImpressionEvent(Text adName, Events::AdType adType, double cpm, Text cpmCurrency, Text network,
                                    Text placementId, Text screenName) {
    SendEvent(AdImpressionData(std::move(adName), adType, cpm, std::move(cpmCurrency), std::move(network),
                               std::move(placementId), std::move(screenName)));
}

void Quenfel::SendClickEvent(Text screenName, Text buttonName) {
    SendEvent(ClickData(std::move(screenName), std::move(buttonName)));
}

void Quenfel::SendConsentEvent(bool isGdprCountry, bool gdpr, Text action, Text type, Text screen) {
    // Both fetches come before the record is built, because the two statuses are read while its
    // arguments are evaluated. An answer that arrives later doesn't change this event.
    FetchIDFA();
    FetchNotificationStatus();
    SendEvent(ConsentData(isGdprCountry, gdpr, NotificationsEnabled(), TrackingStatus(), std::move(action),
                          std::move(type), std::move(screen)));
}

void Quenfel::SendDiffEvent(Text itemId, Text itemType, Long itemAmount, Text reason, Text reasonAction, Long lastValue,
                            Events::DiffType diffType, OptionalText reasonId, std::optional<Long> reasonStep,
                            OptionalText reasonEventUuid, OptionalText transactionId) {
    // The amounts, the step and the enum are small values, so they are copied where the texts are
    // moved.
    SendEvent(DiffData(std::move(itemId), std::move(itemType), itemAmount, std::move(reason), std::move(reasonAction),
                       lastValue, diffType, std::move(reasonId), reasonStep, std::move(reasonEventUuid),
                       std::move(transactionId)));
}

void Quenfel::SendGameEventEvent(Long eventId, Text eventType, Long joinCount, Text joinType, Long missionId,
                                 Text missionStatus, Text missionType, Long totalMissions, Long claimedMissions) {
    SendEvent(EventData(eventId, std::move(eventType), joinCount, std::move(joinType), missionId,
                        std::move(missionStatus), std::move(missionType), totalMissions, claimedMissions));
}

void Quenfel::SendEventJoinEvent(Long eventId, Text joinType, Text eventType) {
    SendEvent(EventJoinData(eventId, std::move(joinType), std::move(eventType)));
}

void Quenfel::SendSessionEvent(Identifications identifications, bool isNotificationLogin, Text notificationId,
                               bool isGDPRCountry, bool gdpr, const Text& country, OptionalText username,
                               OptionalText installSource) {
    // As for consent, this must precede the reads of the notification and tracking status below.
    FetchIDFA();
    FetchNotificationStatus();
    // An empty country is replaced by the locale's, while a given one such as "DE" is passed on as
    // it is. The address is whatever DeviceUtils holds at this moment, as nothing here waits for
    // it.
    SendEvent(SessionData(*DeviceUtils::IPAddress, std::move(identifications), isNotificationLogin,
                          std::move(notificationId), country.empty() ? DeviceUtils::GetLocaleCountry() : country,
                          DeviceUtils::OperatingSystemVersion(), NotificationsEnabled(), isGDPRCountry, gdpr,
                          TrackingStatus(), std::move(username), std::move(installSource)));
}

void Quenfel::SendSignUpEvent(bool isReferred, Text referenceToken) {
    // The address is read here rather than taken from the caller, so sign-up and session events
    // draw on the same stored value.
    SendEvent(SignUpData(*DeviceUtils::IPAddress, isReferred, std::move(referenceToken)));
}

void Quenfel::SendSocialEvent(Text type, Text action, Text reason, OptionalText detail) {
    SendEvent(SocialData(std::move(type), std::move(action), std::move(reason), std::move(detail)));
}

void Quenfel::SendTutorialEvent(Long step, Text stepName, Text tutorialName) {
    SendEvent(TutorialData(step, std::move(stepName), std::move(tutorialName)));
}

void Quenfel::SendUpgradeEvent(Text progressionType, Long progressionId, Long progressionLevel,
                               Events::UpgradeType upgradeType) {
    // The id and the level are both Long and stand side by side, so a caller that swaps them gets
    // no compile error.
    SendEvent(UpgradeData(std::move(progressionType), progressionId, progressionLevel, upgradeType));
}

void Quenfel::SendAdErrorEvent(Text logType, const AdErrorMessageData& message) {
    // LogData takes its message through a shared pointer, so the caller's object is copied. The
    // caller may change or destroy its own as soon as this returns. The copy has exactly the type
    // named here, so fields of a type derived from it would be lost.
    SendEvent(LogData(std::move(logType), std::make_shared<AdErrorMessageData>(message)));
}

void Quenfel::SendErrorEvent(Text logType, const ErrorMessageData& message) {
    // Differs from the ad version only in the type of the copy, which decides the fields that the
    // log record carries.
    SendEvent(LogData(std::move(logType), std::make_shared<ErrorMessageData>(message)));
}

void Quenfel::SendIAPEvent(Text productName, Text productId, Text productType, double price, Text receiptInfo,
                           OptionalText localCurrency, std::optional<double> localPrice,
                           std::optional<bool> duplicateReceipt, OptionalText screenName) {
    SendEvent(IAPData(std::move(productName), std::move(productId), std::move(productType), price,
                      std::move(receiptInfo), std::move(localCurrency), localPrice, duplicateReceipt,
                      std::move(screenName)));
}

void Quenfel::SendBundleJoinEvent(Text bundleId, Text bundleType, Text bundleName, Text screen,
                                  std::optional<std::vector<IAPItemData>> items) {
    // Moving the optional moves the vector inside it, so the items themselves aren't copied.
    SendEvent(BundleJoinData(std::move(bundleId), std::move(bundleType), std::move(bundleName), std::move(screen),
                             std::move(items)));
}

}  // namespace Vornic::Quenfel::Core
