#pragma once

#include <functional>
#include <string>

#include "engine/core/run_static.h"
#include "marketing/core/sdk_log.h"

namespace Vornic::MarketingSDK::Core::Utilities {

namespace NotificationHelper {
ENGINE_ENUM(NotificationStatus, NotDetermined, Denied, Authorized, Provisional, Ephemeral);
}

namespace Utils {
/// A new random GUID: 36 lower-case characters with hyphens.
std::string GenerateUUID();
}  // namespace Utils

/// Who the player is, and what the device lets us do with that. Main thread only.
class UserUtils {
public:
    using OnAdvertisingIdReceived = std::function<void(const std::string& advertisingId, bool limitAdTracking)>;
    using OnNotificationStatusReceived = std::function<void(NotificationHelper::NotificationStatus)>;

    static constexpr const char* USER_ID_CACHE_KEY = "MarketingSDK_UserID";
    static constexpr const char* kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";

    // The device's latest answers.
    static inline engine::RunStatic<std::string> AdvertisingId{kNoAdvertisingId};
    static inline engine::RunStatic<bool> LimitAdTracking{true};
    static inline engine::RunStatic<NotificationHelper::NotificationStatus> NotificationStatus{
        NotificationHelper::NotificationStatus::Authorized};

    /// Made and stored once for each install.
    static const std::string& UserId();
    /// These two ask the device, and answer before they return.
    static void GetAdvertisingId(const OnAdvertisingIdReceived& callback = nullptr);
    static void GetNotificationStatus(const OnNotificationStatusReceived& callback = nullptr);
    /// Android has neither: always 0 (not determined), and empty.
    static int GetIDFAStatus() { return 0; }
    static std::string GetVendorId() { return ""; }

private:
    static inline engine::RunStatic<std::string> _userId;
};

}  // namespace Vornic::MarketingSDK::Core::Utilities
