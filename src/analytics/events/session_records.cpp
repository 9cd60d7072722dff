/*
 * Fills the consent, session and sign-up records and pairs their members with wire keys and rules.
 * The constructors delegate to the default ones for the event's name, then store the arguments
 * unchecked. One argument is changed on the way in: the session's country goes through
 * TwoLetterCode.
 */
#include "analytics/events/session_records.h"

namespace Vornic::Quenfel::Events::Data {

using namespace Rules;

// The three flags in a row are country, gdpr, notifications, whereas SessionData's constructor
// takes notifications first. The compiler can't catch a swap, as all are bool.
ConsentData::ConsentData(bool isGdprCountry, bool gdpr, bool notificationsEnabled, ATTStatus attStatus, Text action,
                         Text type, Text screen)
    : ConsentData() {
    IsGdprCountry = isGdprCountry;
    Gdpr = gdpr;
    NotificationsEnabled = notificationsEnabled;
    AttStatus = attStatus;
    Action = std::move(action);
    Type = std::move(type);
    Screen = std::move(screen);
}

void ConsentData::DescribeValues(Keys& keys) {
    keys.Always("is_gdpr_country", IsGdprCountry);
    keys.Always("gdpr", Gdpr);
    keys.Always("notifications_enabled", NotificationsEnabled);
    keys.Always("att_status", AttStatus);
    keys.Always("action", Action, Length(0, 256));
    keys.Always("type", Type, Length(0, 256));
    keys.Always("screen", Screen, Length(0, 256));
}

// The country is taken by reference because it is only read to derive the code; the other texts
// are taken by value so that they can be moved into place.
SessionData::SessionData(Text clientIp, Data::Identifications identifications, bool isNotificationLogin,
                         Text notificationId, const Text& country, Text osVersion, bool notificationsEnabled,
                         bool isGDPRCountry, bool gdpr, ATTStatus attStatus, OptionalText username,
                         OptionalText installSource)
    : SessionData() {
    ClientIp = std::move(clientIp);
    Identifications = std::move(identifications);
    IsNotificationLogin = isNotificationLogin;
    NotificationId = std::move(notificationId);
    // The stored code must have exactly two characters to meet the Length(2, 2) rule in
    // DescribeValues, which an empty country fails.
    Country = TwoLetterCode(country);
    OsVersion = std::move(osVersion);
    NotificationsEnabled = notificationsEnabled;
    IsGdprCountry = isGDPRCountry;
    Gdpr = gdpr;
    AttStatus = attStatus;
    Username = std::move(username);
    InstallSource = std::move(installSource);
}

void SessionData::DescribeValues(Keys& keys) {
    // Accepts either IPv4 or IPv6 text. An empty address meets neither form, so this member has to
    // be set.
    keys.Always("client_ip", ClientIp, JSONConverters::IPFormatCheckConverter());
    keys.Always("identifications", Identifications);
    keys.Always("is_notification_login", IsNotificationLogin);
    keys.Always("notification_id", NotificationId, Length(0, 512));
    keys.Always("country", Country, Length(2, 2));
    // A bare "9" is too short at one character, while "9.0" passes with three.
    keys.Always("os_version", OsVersion, Length(2, 100));
    keys.Always("notifications_enabled", NotificationsEnabled);
    keys.Always("is_gdpr_country", IsGdprCountry);
    keys.Always("gdpr", Gdpr);
    keys.Always("att_status", AttStatus);
    // An unknown name must be left absent, as an empty one breaks the minimum of 1. The install
    // source below may be empty.
    keys.Optional("username", Username, Length(1, 256));
    keys.Optional("install_source", InstallSource, Length(0, 50));
}

SignUpData::SignUpData(Text clientIp, bool isReferred, Text referenceToken) : SignUpData() {
    ClientIp = std::move(clientIp);
    IsReferred = isReferred;
    ReferenceToken = std::move(referenceToken);
}

void SignUpData::DescribeValues(Keys& keys) {
    keys.Always("client_ip", ClientIp);
    keys.Always("is_referred", IsReferred);
    keys.Always("reference_token", ReferenceToken, Length(0, 512));
}

}  // namespace Vornic::Quenfel::Events::Data
