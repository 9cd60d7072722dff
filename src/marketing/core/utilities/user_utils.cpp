/*
 * Finds or makes the player's id, and reads the device's answers on ad tracking and notifications.
 * The id comes from memory, then from the current preferences key, then from the earlier one; one
 * that is missing or malformed is replaced and stored. The device's answers are kept in the
 * class's statics before the callback, which may be null, gets them.
 */
#include "marketing/core/utilities/user_utils.h"

#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "engine/host/host.h"
#include "engine/storage/preferences.h"

namespace Vornic::MarketingSDK::Core::Utilities {
namespace {

/// Where installs of earlier versions keep their id.
constexpr std::string_view kEarlierUserIdKey = "QUENFEL_USERID";

}  // namespace

std::string Utils::GenerateUUID() {
    return engine::NewGuid();
}

const std::string& UserUtils::UserId() {
    std::string& id = *_userId;
    if (!id.empty()) return id;
    std::string_view key = USER_ID_CACHE_KEY;
    id = engine::Preferences::GetString(key);
    // An id found here is not written under the current key, so this lookup must stay, or such
    // installs would get a new id. The assignment inside the call lets the warning below name the
    // entry that was read.
    if (id.empty()) id = engine::Preferences::GetString(key = kEarlierUserIdKey);
    // Every analytics record carries the id and refuses one of another form, so such an id would silence them all.
    if (!id.empty() && !engine::IsVersion4Guid(id)) {
        engine::Log::Warning("The stored \"{}\" is no GUID; a new user id takes its place.", key);
        id.clear();
    }
    if (id.empty()) {
        id = Utils::GenerateUUID();
        engine::Preferences::SetString(USER_ID_CACHE_KEY, id);
    }
    return id;
}

void UserUtils::GetAdvertisingId(const OnAdvertisingIdReceived& callback) {
    const engine::DeviceSettings& device = engine::RunHost().device.Facts();
    const bool answered = !device.advertisingId.empty();
    if (!answered) {
        SDKLog::Error("[IdfaHelper.RequestAdvertisingId] appInfo NULL trying to get advertising id and tracking",
                      "IdfaHelperAndroid");
    }
    AdvertisingId = answered ? device.advertisingId : kNoAdvertisingId;
    // With no advertising id the tracking limit counts as set, whatever the device's own flag
    // says.
    LimitAdTracking = !answered || device.limitAdTracking;
    if (callback) callback(*AdvertisingId, *LimitAdTracking);
}

void UserUtils::GetNotificationStatus(const OnNotificationStatusReceived& callback) {
    using enum NotificationHelper::NotificationStatus;
    NotificationStatus = engine::RunHost().device.Facts().notificationsEnabled ? Authorized : Denied;
    if (callback) callback(*NotificationStatus);
}

}  // namespace Vornic::MarketingSDK::Core::Utilities
