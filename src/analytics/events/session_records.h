/*
 * Declares the records for consent answers, session starts and sign-ups, all built on EventRecord.
 * The session record is the widest: it repeats the consent flags and tracking status, and adds the
 * device, the country and the identifications. It asks for UserData, where the other two ask for
 * UserDataLite.
 */
#pragma once

#include "analytics/events/analytic_data.h"
#include "analytics/events/identifications.h"

// Who plays, and what they have agreed to.
namespace Vornic::Quenfel::Events::Data {

/// The player answered a request for permission.
struct ConsentData : EventRecord {
    ConsentData() : EventRecord("consent", UserDataKind::UserDataLite) {}
    ConsentData(bool isGdprCountry, bool gdpr, bool notificationsEnabled, ATTStatus attStatus, Text action, Text type,
                Text screen);
    void DescribeValues(Keys& keys) override;

    bool IsGdprCountry = false;
    bool Gdpr = false;
    bool NotificationsEnabled = false;
    // Starts at 0, written as "not_determined", so a status that was never set does not pass for
    // an answer.
    ATTStatus AttStatus{};
    Text Action;
    Text Type;
    Text Screen;
};

/// A session has begun.
struct SessionData : EventRecord {
    SessionData() : EventRecord("session", UserDataKind::UserData) {}
    SessionData(Text clientIp, Data::Identifications identifications, bool isNotificationLogin, Text notificationId,
                const Text& country, Text osVersion, bool notificationsEnabled, bool isGDPRCountry, bool gdpr,
                ATTStatus attStatus, OptionalText username, OptionalText installSource);
    void DescribeValues(Keys& keys) override;

    Text ClientIp;
    // The member has the same name as its type, so the type is qualified with its namespace to
    // keep the two apart.
    Data::Identifications Identifications;
    bool IsNotificationLogin = false;
    Text NotificationId;
    Text Country;
    Text OsVersion;
    bool NotificationsEnabled = false;
    bool IsGdprCountry = false;
    bool Gdpr = false;
    ATTStatus AttStatus{};
    OptionalText Username;
    OptionalText InstallSource;
};

/// The first start of an install.
struct SignUpData : EventRecord {
    SignUpData() : EventRecord("sign_up", UserDataKind::UserDataLite) {}
    SignUpData(Text clientIp, bool isReferred, Text referenceToken);
    void DescribeValues(Keys& keys) override;

    Text ClientIp;
    bool IsReferred = false;
    Text ReferenceToken;
};

}  // namespace Vornic::Quenfel::Events::Data
